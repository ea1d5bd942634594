// Runs under dbus-run-session: a private session bus with a small notification server of its
// own, so the real executable's --post-notification can be watched end to end.
#include <gio/gio.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/app/CommandRunner.h"
#include "platform/app/DesktopNotifications.h"
#include "platform/app/NotificationSchedule.h"
#include "platform/core/WallClock.h"
#include "platform/dbus/DbusNotifications.h"
#include "platform/store/PlayerStore.h"

namespace {

using namespace std::chrono_literals;

// GDBus checks incoming calls against this description and answers undeclared methods or wrong
// argument types with an error itself. Call can therefore unpack its parameters with fixed format
// strings.
constexpr const char* kInterface = R"(
<node>
  <interface name="org.freedesktop.Notifications">
    <method name="Notify">
      <arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
      <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
      <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/>
      <arg type="u" direction="out"/>
    </method>
    <method name="CloseNotification"><arg type="u" direction="in"/></method>
    <method name="GetCapabilities"><arg type="as" direction="out"/></method>
  </interface>
</node>)";

// One recorded Notify. The texts are copies, because the message they came in is gone by the time
// a test looks at them.
struct NotifyCall {
  std::string app, icon, summary, body, imagePath;
  std::uint32_t replaces = 0;
};

// Owns org.freedesktop.Notifications on its own thread and records what it is asked.
class FakeNotificationServer {
 public:
  // Blocks until Run has registered the object and made its name request, so a client started
  // after the constructor finds the service on the bus.
  explicit FakeNotificationServer(std::vector<std::string> capabilities = {"body"})
      : capabilities_(std::move(capabilities)) {
    thread_ = std::thread([this] { Run(); });
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return ready_; });
  }
  // Quitting the loop lets Run go on to its cleanup. The join has to finish before the members are
  // destroyed, since Run and Call use them from the server's thread.
  ~FakeNotificationServer() {
    g_main_loop_quit(loop_);
    thread_.join();
  }
  // Returns a copy made under the lock, as Call may append from the server's thread at the same
  // time.
  std::vector<NotifyCall> notifies() {
    std::lock_guard lock(mutex_);
    return notifies_;
  }
  std::vector<std::uint32_t> closes() {
    std::lock_guard lock(mutex_);
    return closes_;
  }

 private:
  void Run() {
    GMainContext* context = g_main_context_new();
    // GDBus delivers method calls to the thread-default context of the thread that registered the
    // object. Pushing a context of its own here makes Call run on this thread while the test's
    // thread is blocked waiting for the game.
    g_main_context_push_thread_default(context);
    loop_ = g_main_loop_new(context, FALSE);
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kInterface, nullptr);
    static const GDBusInterfaceVTable vtable{&FakeNotificationServer::Call, nullptr, nullptr, {}};
    // The object is registered before the name is requested, so nobody can reach the name while
    // there is no object behind it.
    g_dbus_connection_register_object(bus, "/org/freedesktop/Notifications", node->interfaces[0],
                                      &vtable, this, nullptr, nullptr);
    // A synchronous request settles the name before ready_ is set. Calls that arrive before the
    // loop runs wait in the context.
    GVariant* reply = g_dbus_connection_call_sync(
        bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
        g_variant_new("(su)", "org.freedesktop.Notifications", 0u), nullptr, G_DBUS_CALL_FLAGS_NONE,
        5000, nullptr, nullptr);
    if (reply) g_variant_unref(reply);
    {
      // The flag changes under the mutex so that the constructor can't miss the wake-up between
      // testing it and going to sleep.
      std::lock_guard lock(mutex_);
      ready_ = true;
    }
    changed_.notify_all();
    g_main_loop_run(loop_);
    g_dbus_node_info_unref(node);
    g_object_unref(bus);
    g_main_loop_unref(loop_);
    // A thread-default context must be popped on the thread that pushed it, so the cleanup is done
    // here and not in the destructor.
    g_main_context_pop_thread_default(context);
    g_main_context_unref(context);
  }

  // Runs on the server's thread. GDBus takes a plain function pointer, so this is static and gets
  // its server through the user data. The interface declares three methods, which leaves
  // CloseNotification for the last branch.
  static void Call(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method,
                   GVariant* parameters, GDBusMethodInvocation* invocation, gpointer self) {
    auto* server = static_cast<FakeNotificationServer*>(self);
    std::lock_guard lock(server->mutex_);
    if (std::string(method) == "Notify") {
      const gchar *app, *icon, *summary, *body;
      guint32 replaces;
      GVariant *actions, *hints;
      gint32 timeout;
      // The `&s` formats lend pointers into the parameters, while `@as` and `@a{sv}` hand over new
      // references that have to be released below.
      g_variant_get(parameters, "(&su&s&s&s@as@a{sv}i)", &app, &replaces, &icon, &summary, &body,
                    &actions, &hints, &timeout);
      NotifyCall call{app, icon, summary, body, "", replaces};
      const gchar* image = nullptr;
      // The text is borrowed from hints, so it is copied before hints is released. Without the
      // hint, imagePath stays empty.
      if (g_variant_lookup(hints, "image-path", "&s", &image)) call.imagePath = image;
      g_variant_unref(actions);
      g_variant_unref(hints);
      server->notifies_.push_back(call);
      // Ids follow the count after the push: the first notification gets 41, the second 42. The
      // test that closes one relies on this.
      g_dbus_method_invocation_return_value(
          invocation, g_variant_new("(u)", static_cast<guint32>(40 + server->notifies_.size())));
    } else if (std::string(method) == "GetCapabilities") {
      GVariantBuilder list;
      g_variant_builder_init(&list, G_VARIANT_TYPE("as"));
      for (const std::string& capability : server->capabilities_)
        g_variant_builder_add(&list, "s", capability.c_str());
      // g_variant_new takes over the builder's contents, so the builder needs no clearing
      // afterwards.
      g_dbus_method_invocation_return_value(invocation, g_variant_new("(as)", &list));
    } else {
      guint32 id = 0;
      g_variant_get(parameters, "(u)", &id);
      server->closes_.push_back(id);
      // A null value sends an empty reply, which still ends the caller's wait.
      g_dbus_method_invocation_return_value(invocation, nullptr);
    }
  }

  std::vector<std::string> capabilities_;
  // Guards ready_, notifies_ and closes_, which both threads use.
  std::mutex mutex_;
  std::condition_variable changed_;
  bool ready_ = false;
  // Written by Run before ready_ is set, so it is valid for the destructor once the constructor
  // has returned.
  GMainLoop* loop_ = nullptr;
  std::vector<NotifyCall> notifies_;
  std::vector<std::uint32_t> closes_;
  std::thread thread_;
};

// Each test starts with one overdue reminder, id 21, in a database of its own. Post then plays the
// part of the timer by running the real executable on that folder.
class PostNotification : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep tests that run side by side out of each other's database.
    dir = std::filesystem::temp_directory_path() /
          ("qw-post-" + std::to_string(::getpid()) + "-" +
           testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    platform::PlayerStore store(dir / "player.db");
    platform::NotificationSchedule schedule(store, "player.db");
    // Due a minute ago: the timer has just fired.
    const platform::LocalNotification reminder{21,
                                               "مدتی می‌شه سر نزدی",
                                               "کلمه‌های جدید منتظرتن!",
                                               platform::WallClock::Now() - 1min,
                                               0s,
                                               "icon_0",
                                               "icon_1"};
    // The two paths belong to icon_0 and icon_1. The D-Bus test expects the second as Notify's
    // icon and the first in the image-path hint.
    schedule.Put({reminder, "/icons/icon_0.svg", "/icons/icon_1.svg"});
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  platform::CommandResult Post() {
    return platform::SpawnCommandRunner(30s).Run(
        {QW_GAME, "--post-notification", "21", "--data-dir", dir.string()});
  }
  // Opens the file anew, so the answer is what the game's process left on disk.
  std::optional<platform::NotificationSchedule::Entry> Stored() {
    platform::PlayerStore store(dir / "player.db");
    return platform::NotificationSchedule(store, "player.db").Find(21);
  }

  std::filesystem::path dir;
};

TEST_F(PostNotification, WithoutANotificationServiceItIsKeptAndTheTimerFails) {
  // No server is made here, so nobody on the private bus owns the notification name.
  const platform::CommandResult run = Post();
  EXPECT_EQ(run.exitStatus, 1) << run.output;
  EXPECT_NE(run.output.find("stays scheduled"), std::string::npos) << run.output;
  EXPECT_TRUE(Stored());
}

TEST_F(PostNotification, TheGameShowsItOverDbusAndCanTakeItOffTheScreenLater) {
  // Has to exist before Post, since the game looks for the service during its run.
  FakeNotificationServer server;
  const platform::CommandResult run = Post();
  ASSERT_EQ(run.exitStatus, 0) << run.output;
  const std::vector<NotifyCall> calls = server.notifies();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].app, "Quorvel Words");
  EXPECT_EQ(calls[0].summary, "مدتی می‌شه سر نزدی");
  EXPECT_EQ(calls[0].body, "کلمه‌های جدید منتظرتن!");
  EXPECT_EQ(calls[0].icon, "/icons/icon_1.svg");
  EXPECT_EQ(calls[0].imagePath, "/icons/icon_0.svg");
  EXPECT_FALSE(Stored()) << "a one-shot leaves the schedule once shown";

  // The next start clears what is on the screen, by the id the server gave.
  platform::PlayerStore store(dir / "player.db");
  platform::SpawnCommandRunner runner;
  // These objects are new and know nothing of the game's run; the id to close reaches them only
  // through what the game left in the folder.
  platform::dbus::DbusNotifications desktop;
  platform::DesktopNotifications notifications(store, {dir, QW_GAME, false, {}}, runner, &desktop);
  notifications.CancelAllDelivered();
  notifications.Wait();
  // 41 is the id Call returned for the single Notify above: 40 plus a count of 1.
  EXPECT_EQ(server.closes(), (std::vector<std::uint32_t>{41}));
}

// A server that renders markup shows the body as written, not as markup; one that does not
// gets it as it is.
TEST(DesktopNotice, TheBodyIsEscapedWhereTheServerRendersMarkup) {
  // Contains the three characters that must be escaped and a pair of quotes, which arrive
  // unchanged in both cases.
  const std::string body = "<b>R&D</b> > \"x\"";
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"body", "body-markup"}, "&lt;b&gt;R&amp;D&lt;/b&gt; &gt; \"x\""},
      {{"body"}, body},
  };
  for (const auto& [capabilities, arrives] : cases) {
    // The capabilities are fixed at construction, so each case gets a new server, and its count of
    // calls starts from zero. The client is declared after it and so goes away first.
    FakeNotificationServer server(capabilities);
    platform::dbus::DbusNotifications desktop;
    std::string error;
    ASSERT_TRUE(desktop.Notify({"Quorvel Words", "", "", "title", body, 0}, error)) << error;
    ASSERT_EQ(server.notifies().size(), 1u);
    EXPECT_EQ(server.notifies()[0].body, arrives);
    EXPECT_EQ(server.notifies()[0].summary, "title");
  }
}

}  // namespace
