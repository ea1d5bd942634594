#include "platform/dbus/DbusNotifications.h"

#include <gio/gio.h>

#include <string>
#include <string_view>

namespace platform::dbus {

namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr int kTimeoutMs = 5000;

std::string Message(GError* error) {
  std::string text = error ? error->message : "unknown error";
  if (error) g_error_free(error);
  return text;
}

// The three characters the servers' markup gives a meaning (quotes only matter in attributes,
// and not every server knows &apos;).
std::string EscapeMarkup(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else
      out += c;
  }
  return out;
}

}  // namespace

DbusNotifications::~DbusNotifications() {
  if (bus_) g_object_unref(bus_);
}

GDBusConnection* DbusNotifications::Bus(std::string& error) {
  std::lock_guard lock(mutex_);
  if (bus_ && !g_dbus_connection_is_closed(bus_)) return bus_;
  if (bus_) g_object_unref(bus_);
  markup_.reset();
  GError* failure = nullptr;
  // A connection of our own, closed with this object, not the process-wide shared one.
  gchar* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, &failure);
  if (!address) {
    bus_ = nullptr;
    error = "no session bus: " + Message(failure);
    return nullptr;
  }
  bus_ = g_dbus_connection_new_for_address_sync(
      address,
      static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, &failure);
  g_free(address);
  if (!bus_) error = "the session bus cannot be reached: " + Message(failure);
  return bus_;
}

bool DbusNotifications::RendersMarkup(GDBusConnection* bus) {
  std::lock_guard lock(mutex_);
  if (markup_) return *markup_;
  markup_ = false;
  GVariant* reply = g_dbus_connection_call_sync(
      bus, kService, kPath, kService, "GetCapabilities", nullptr, G_VARIANT_TYPE("(as)"),
      G_DBUS_CALL_FLAGS_NONE, kTimeoutMs, nullptr, nullptr);
  if (!reply) return false;
  GVariantIter* capabilities = nullptr;
  g_variant_get(reply, "(as)", &capabilities);
  const gchar* capability = nullptr;
  while (g_variant_iter_next(capabilities, "&s", &capability))
    if (std::string_view(capability) == "body-markup") markup_ = true;
  g_variant_iter_free(capabilities);
  g_variant_unref(reply);
  return *markup_;
}

std::optional<std::uint32_t> DbusNotifications::Notify(const DesktopNotice& notice,
                                                       std::string& error) {
  GDBusConnection* bus = Bus(error);
  if (!bus) return std::nullopt;
  GVariantBuilder actions;
  g_variant_builder_init(&actions, G_VARIANT_TYPE("as"));
  GVariantBuilder hints;
  g_variant_builder_init(&hints, G_VARIANT_TYPE("a{sv}"));
  if (!notice.image.empty())
    g_variant_builder_add(&hints, "{sv}", "image-path", g_variant_new_string(notice.image.c_str()));
  std::string body = notice.body;
  if (RendersMarkup(bus)) body = EscapeMarkup(body);
  GError* failure = nullptr;
  GVariant* reply = g_dbus_connection_call_sync(
      bus, kService, kPath, kService, "Notify",
      g_variant_new("(susssasa{sv}i)", notice.appName.c_str(), notice.replaces, notice.icon.c_str(),
                    notice.title.c_str(), body.c_str(), &actions, &hints, -1),
      G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, kTimeoutMs, nullptr, &failure);
  if (!reply) {
    error = "no notification service answered: " + Message(failure);
    return std::nullopt;
  }
  guint32 id = 0;
  g_variant_get(reply, "(u)", &id);
  g_variant_unref(reply);
  return id;
}

bool DbusNotifications::Close(std::uint32_t id, std::string& error) {
  GDBusConnection* bus = Bus(error);
  if (!bus) return false;
  GError* failure = nullptr;
  GVariant* reply = g_dbus_connection_call_sync(
      bus, kService, kPath, kService, "CloseNotification", g_variant_new("(u)", id), nullptr,
      G_DBUS_CALL_FLAGS_NONE, kTimeoutMs, nullptr, &failure);
  if (!reply) {
    error = Message(failure);
    return false;
  }
  g_variant_unref(reply);
  return true;
}

}  // namespace platform::dbus
