#include "platform/webkit/WebKitViews.h"

#include <gtk/gtk.h>
#include <unistd.h>
#include <webkit2/webkit2.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <utility>

#include "platform/log/Log.h"

namespace platform::webkit {
namespace {

using Clock = std::chrono::steady_clock;

// Runs the GLib work that is ready; never waits.
void PumpOnce() {
  for (int i = 0; i < 200 && g_main_context_iteration(nullptr, FALSE); ++i) {
  }
}

// The latest picture, shared with snapshot callbacks that may outlive the view.
struct Frame {
  std::shared_ptr<const Bitmap> pixels;
  bool pending = false;
};

std::shared_ptr<const Bitmap> ToBitmap(cairo_surface_t* surface) {
  if (cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) return nullptr;
  cairo_surface_flush(surface);
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  if (!data || w <= 0 || h <= 0) return nullptr;
  auto bitmap = std::make_shared<Bitmap>();
  bitmap->width = w;
  bitmap->height = h;
  bitmap->pixels.resize(static_cast<std::size_t>(w) * h * 4);
  // Cairo's ARGB32 is premultiplied, in native byte order (B G R A on little-endian).
  for (int y = 0; y < h; ++y) {
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
    for (int x = 0; x < w; ++x) {
      const std::uint32_t p = row[x];
      const unsigned a = p >> 24, r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
      std::uint8_t* out = bitmap->Pixel(x, y);
      if (a == 255 || a == 0) {  // most of a page: no division
        out[0] = static_cast<std::uint8_t>(r);
        out[1] = static_cast<std::uint8_t>(g);
        out[2] = static_cast<std::uint8_t>(b);
        out[3] = static_cast<std::uint8_t>(a);
        continue;
      }
      out[0] = static_cast<std::uint8_t>(std::min(255u, r * 255 / a));
      out[1] = static_cast<std::uint8_t>(std::min(255u, g * 255 / a));
      out[2] = static_cast<std::uint8_t>(std::min(255u, b * 255 / a));
      out[3] = static_cast<std::uint8_t>(a);
    }
  }
  return bitmap;
}

std::string RegexEscape(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (std::strchr(".*+?^$()[]{}|\\", c)) out += '\\';
    out += c;
  }
  return out;
}

class WebKitView : public web::IWebView {
 public:
  WebKitView(const web::WebViewSettings& settings, WebKitUserContentFilter* filter)
      : folder_(settings.allowedFolder), frame_(std::make_shared<Frame>()) {
    WebKitSettings* s = webkit_settings_new();
    webkit_settings_set_enable_javascript(s, settings.javaScript);
    webkit_settings_set_allow_file_access_from_file_urls(s, FALSE);
    webkit_settings_set_allow_universal_access_from_file_urls(s, FALSE);
    webkit_settings_set_javascript_can_open_windows_automatically(s, FALSE);
    webkit_settings_set_enable_developer_extras(s, FALSE);
    WebKitUserContentManager* content = webkit_user_content_manager_new();
    if (filter) webkit_user_content_manager_add_filter(content, filter);
    context_ = webkit_web_context_new_ephemeral();
    view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context_, "settings",
                                         s, "user-content-manager", content, nullptr));
    g_object_unref(s);
    g_object_unref(content);
    filtered_ = filter != nullptr;
    g_signal_connect(view_, "decide-policy", G_CALLBACK(&WebKitView::DecidePolicy), this);
    window_ = gtk_offscreen_window_new();
    gtk_window_set_default_size(GTK_WINDOW(window_), width_, height_);
    gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
    gtk_widget_show_all(window_);
  }

  ~WebKitView() override {
    g_cancellable_cancel(cancel_);
    g_object_unref(cancel_);
    gtk_widget_destroy(window_);
    g_object_unref(context_);
    PumpOnce();
  }

  web::Presentation presentation() const override { return web::Presentation::Embedded; }

  void Load(const std::string& url) override {
    if (!filtered_ || !web::IsFileInside(url, folder_)) {
      log::Warning("the page ", url, " is not a file of ", folder_.string(), "; not loaded");
      return;
    }
    url_ = url;
    webkit_web_view_load_uri(view_, url.c_str());
  }
  std::string Url() const override { return url_; }

  void Resize(int width, int height) override {
    if (width <= 0 || height <= 0 || (width == width_ && height == height_)) return;
    width_ = width;
    height_ = height;
    gtk_window_resize(GTK_WINDOW(window_), width, height);
    gtk_widget_set_size_request(GTK_WIDGET(view_), width, height);
  }

  void SetZoom(double zoom) override { webkit_web_view_set_zoom_level(view_, zoom); }

  void SetVisible(bool visible) override { visible_ = visible; }

  void PointerDown(Vec2 at) override { Button(GDK_BUTTON_PRESS, at); }
  void PointerUp(Vec2 at) override { Button(GDK_BUTTON_RELEASE, at); }
  void PointerMove(Vec2 at) override {
    GdkEvent* e = NewEvent(GDK_MOTION_NOTIFY);
    if (!e) return;
    e->motion.x = at.x;
    e->motion.y = at.y;
    e->motion.state = pressed_ ? GDK_BUTTON1_MASK : 0;
    Send(e);
  }
  void Wheel(Vec2 at, Vec2 delta) override {
    GdkEvent* e = NewEvent(GDK_SCROLL);
    if (!e) return;
    e->scroll.x = at.x;
    e->scroll.y = at.y;
    e->scroll.direction = GDK_SCROLL_SMOOTH;
    // SDL's y grows away from the player; GDK's down the page.
    e->scroll.delta_x = delta.x;
    e->scroll.delta_y = -delta.y;
    Send(e);
  }

  void Pump() override {
    PumpOnce();
    if (!visible_ || frame_->pending || url_.empty()) return;
    const auto now = Clock::now();
    if (now - lastSnapshot_ < std::chrono::milliseconds(33)) return;
    lastSnapshot_ = now;
    frame_->pending = true;
    webkit_web_view_get_snapshot(view_, WEBKIT_SNAPSHOT_REGION_VISIBLE,
                                 WEBKIT_SNAPSHOT_OPTIONS_NONE, cancel_, &WebKitView::SnapshotDone,
                                 new std::shared_ptr<Frame>(frame_));
  }

  std::shared_ptr<const Bitmap> Pixels() const override { return frame_->pixels; }

 private:
  static gboolean DecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision,
                               WebKitPolicyDecisionType type, gpointer self) {
    auto* me = static_cast<WebKitView*>(self);
    if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
      webkit_policy_decision_ignore(decision);
      return TRUE;
    }
    if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
      WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
          WEBKIT_NAVIGATION_POLICY_DECISION(decision));
      const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
      if (!uri || !web::IsFileInside(uri, me->folder_)) {
        webkit_policy_decision_ignore(decision);
        return TRUE;
      }
    }
    return FALSE;
  }

  static void SnapshotDone(GObject* source, GAsyncResult* result, gpointer data) {
    std::unique_ptr<std::shared_ptr<Frame>> frame(static_cast<std::shared_ptr<Frame>*>(data));
    (*frame)->pending = false;
    GError* error = nullptr;
    cairo_surface_t* surface =
        webkit_web_view_get_snapshot_finish(WEBKIT_WEB_VIEW(source), result, &error);
    if (error) {
      g_error_free(error);
      return;
    }
    if (auto bitmap = ToBitmap(surface)) (*frame)->pixels = std::move(bitmap);
    cairo_surface_destroy(surface);
  }

  GdkEvent* NewEvent(GdkEventType type) {
    GdkWindow* window = gtk_widget_get_window(GTK_WIDGET(view_));
    GdkSeat* seat = gdk_display_get_default_seat(gdk_display_get_default());
    if (!window || !seat) return nullptr;
    GdkEvent* e = gdk_event_new(type);
    e->any.window = GDK_WINDOW(g_object_ref(window));
    e->any.send_event = TRUE;
    gdk_event_set_device(e, gdk_seat_get_pointer(seat));
    return e;
  }

  void Button(GdkEventType type, Vec2 at) {
    GdkEvent* e = NewEvent(type);
    if (!e) return;
    pressed_ = type == GDK_BUTTON_PRESS;
    e->button.x = at.x;
    e->button.y = at.y;
    e->button.button = 1;
    e->button.time = GDK_CURRENT_TIME;
    e->button.state = pressed_ ? 0 : GDK_BUTTON1_MASK;
    Send(e);
  }

  void Send(GdkEvent* e) {
    gtk_widget_event(GTK_WIDGET(view_), e);
    gdk_event_free(e);
  }

  std::filesystem::path folder_;
  std::shared_ptr<Frame> frame_;
  WebKitWebContext* context_ = nullptr;
  WebKitWebView* view_ = nullptr;
  GtkWidget* window_ = nullptr;
  GCancellable* cancel_ = g_cancellable_new();
  std::string url_;
  int width_ = 600, height_ = 800;
  bool visible_ = false;
  bool pressed_ = false;
  bool filtered_ = false;
  Clock::time_point lastSnapshot_{};
};

}  // namespace

std::string FolderOnlyRules(const std::filesystem::path& folder) {
  std::string prefix = web::FileUrl(folder);
  if (prefix.back() != '/') prefix += '/';
  // JSON text of a regular expression: each backslash doubled again.
  std::string anchored = RegexEscape(prefix);
  anchored.insert(anchored.begin(), '^');
  std::string pattern;
  for (char c : anchored) {
    if (c == '\\' || c == '"') pattern += '\\';
    pattern += c;
  }
  return R"([{"trigger":{"url-filter":".*"},"action":{"type":"block"}},)"
         R"({"trigger":{"url-filter":")" +
         pattern + R"("},"action":{"type":"ignore-previous-rules"}}])";
}

std::unique_ptr<WebKitViews> WebKitViews::Start() {
  if (!gtk_init_check(nullptr, nullptr)) return nullptr;
  std::unique_ptr<WebKitViews> views(new WebKitViews());
  views->filterFolder_ = (std::filesystem::temp_directory_path() /
                          ("quorvel-words-filters-" + std::to_string(getpid())))
                             .string();
  return views;
}

WebKitViews::~WebKitViews() {
  std::error_code error;
  std::filesystem::remove_all(filterFolder_, error);
}

std::unique_ptr<web::IWebView> WebKitViews::Create(const web::WebViewSettings& settings) {
  // The rules are compiled before the view exists, so no load ever runs without them; a view
  // whose rules could not be made loads nothing.
  struct Compiled {
    WebKitUserContentFilter* filter = nullptr;
    bool done = false;
  };
  // Shared with the callback, which may come after a timed-out wait.
  auto compiled = std::make_shared<Compiled>();
  WebKitUserContentFilterStore* store = webkit_user_content_filter_store_new(filterFolder_.c_str());
  const std::string rules = FolderOnlyRules(settings.allowedFolder);
  GBytes* bytes = g_bytes_new(rules.data(), rules.size());
  webkit_user_content_filter_store_save(
      store, "folder-only", bytes, nullptr,
      [](GObject* source, GAsyncResult* result, gpointer data) {
        std::unique_ptr<std::shared_ptr<Compiled>> holder(
            static_cast<std::shared_ptr<Compiled>*>(data));
        Compiled* out = holder->get();
        GError* error = nullptr;
        out->filter = webkit_user_content_filter_store_save_finish(
            WEBKIT_USER_CONTENT_FILTER_STORE(source), result, &error);
        if (error) {
          log::Error("the web view's content rules do not compile: ", error->message);
          g_error_free(error);
        }
        out->done = true;
      },
      new std::shared_ptr<Compiled>(compiled));
  const auto until = Clock::now() + std::chrono::seconds(10);
  while (!compiled->done && Clock::now() < until) g_main_context_iteration(nullptr, TRUE);
  g_bytes_unref(bytes);
  WebKitUserContentFilter* filter = std::exchange(compiled->filter, nullptr);
  auto view = std::make_unique<WebKitView>(settings, filter);
  if (filter) webkit_user_content_filter_unref(filter);
  g_object_unref(store);
  return view;
}

}  // namespace platform::webkit
