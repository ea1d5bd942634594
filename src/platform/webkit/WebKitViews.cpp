/*
 * Renders local pages with WebKitGTK in an offscreen window and hands the game their pixels. Start
 * readies GTK and a locked folder; Create compiles the blocking rules there and builds a view with
 * them. Load turns a file address into one of the page scheme, after which DecidePolicy checks
 * navigations and ServePageFile checks requests, both through PageFile. Pump runs GLib's default
 * context, where finished snapshots arrive and go into a Frame shared by the view and its
 * callbacks, for Pixels to return.
 */
#include "platform/webkit/WebKitViews.h"

#include <fcntl.h>
#include <gtk/gtk.h>
#include <sys/file.h>
#include <unistd.h>
#include <webkit2/webkit2.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <utility>

#include "platform/log/Log.h"

namespace platform::webkit {
namespace {

using Clock = std::chrono::steady_clock;

// Runs the GLib work that is ready; never waits.
void PumpOnce() {
  // The limit gives control back to the game when sources keep becoming ready; what is left waits
  // for the next pump. The default context is shared, so pumping one view also runs the callbacks
  // of the others.
  for (int i = 0; i < 200 && g_main_context_iteration(nullptr, FALSE); ++i) {
  }
}

// The latest picture, shared with snapshot callbacks that may outlive the view.
struct Frame {
  std::shared_ptr<const Bitmap> pixels;
  // True from the request for a snapshot until its callback, so that Pump has one in flight at a
  // time.
  bool pending = false;
};

std::shared_ptr<const Bitmap> ToBitmap(cairo_surface_t* surface) {
  if (cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) return nullptr;
  // The pixels are read straight from memory, so drawing that cairo still holds back has to be
  // written there first.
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
    // Rows are stepped by the stride, since cairo may pad a row beyond w * 4 bytes.
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
    for (int x = 0; x < w; ++x) {
      const std::uint32_t p = row[x];
      const unsigned a = p >> 24, r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
      std::uint8_t* out = bitmap->Pixel(x, y);
      // At 255 premultiplied colour is already plain colour, and at 0 the division below would be
      // by zero.
      if (a == 255 || a == 0) {  // most of a page: no division
        out[0] = static_cast<std::uint8_t>(r);
        out[1] = static_cast<std::uint8_t>(g);
        out[2] = static_cast<std::uint8_t>(b);
        out[3] = static_cast<std::uint8_t>(a);
        continue;
      }
      // Undoes the premultiplying: red 64 at alpha 128 gives 64 * 255 / 128 = 127. The min keeps a
      // channel larger than its alpha from wrapping in eight bits.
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

// The page's own scheme: "quorvel-page://page/<path in the folder>". Pages reach no file: address
// from it, and everything they load is served by ServePageFile.
constexpr const char* kPageScheme = "quorvel-page";
constexpr std::string_view kPageRoot = "quorvel-page://page/";
// 33554432 bytes. ServePageFile holds a whole file in memory, so it refuses a larger one before
// opening it.
constexpr std::uintmax_t kMaxPageFileBytes = 32u << 20;

// The page address of a file address inside `folder` (already checked).
std::string PageUrl(const std::string& fileUrl, const std::filesystem::path& folder) {
  std::string prefix = web::FileUrl(folder);
  if (prefix.back() != '/') prefix += '/';
  return std::string(kPageRoot) + fileUrl.substr(std::min(prefix.size(), fileUrl.size()));
}

// The file a page address names once decoded and every link followed, when it is a file inside
// `folder`; empty otherwise ("..%2f", links leading out, no such file).
std::filesystem::path PageFile(std::string_view pageUrl, const std::filesystem::path& folder) {
  if (pageUrl.substr(0, kPageRoot.size()) != kPageRoot) return {};
  std::string fileUrl = web::FileUrl(folder);
  if (fileUrl.back() != '/') fileUrl += '/';
  // The rest is appended still encoded, so decoding, cutting the query and resolving ".." are left
  // to IsFileInside and PathOfFileUrl, the same as for a file address.
  fileUrl += pageUrl.substr(kPageRoot.size());
  if (!web::IsFileInside(fileUrl, folder)) return {};
  std::error_code error;
  const std::filesystem::path real =
      std::filesystem::weakly_canonical(web::PathOfFileUrl(fileUrl), error);
  if (error || !std::filesystem::is_regular_file(real, error)) return {};
  return real;
}

std::string ContentType(const std::filesystem::path& file) {
  const std::string extension = file.extension().string();
  const std::pair<const char*, const char*> known[] = {{".html", "text/html; charset=utf-8"},
                                                       {".js", "text/javascript; charset=utf-8"},
                                                       {".css", "text/css; charset=utf-8"},
                                                       {".json", "application/json"},
                                                       {".svg", "image/svg+xml"},
                                                       {".png", "image/png"},
                                                       {".jpg", "image/jpeg"},
                                                       {".woff2", "font/woff2"},
                                                       {".ttf", "font/ttf"}};
  for (const auto& [ending, type] : known)
    if (extension == ending) return type;
  return "application/octet-stream";
}

// One page with a web context and offscreen window of its own. The window owns the view widget;
// the context and cancel_ are references that the destructor gives back.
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
    // An ephemeral context keeps no site data on disk. Each view has its own, so each can tie the
    // page scheme to a different folder. The handler gets a copy of the path, which the context
    // deletes, and so needs nothing from the view.
    context_ = webkit_web_context_new_ephemeral();
    // The page's files come only through this scheme, each checked where it really is.
    webkit_web_context_register_uri_scheme(
        context_, kPageScheme, &WebKitView::ServePageFile, new std::filesystem::path(folder_),
        [](gpointer folder) { delete static_cast<std::filesystem::path*>(folder); });
    // WebKit takes the context and the content manager only at construction. The view holds its
    // own references to the settings and the manager, so ours are dropped right after.
    view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context_, "settings",
                                         s, "user-content-manager", content, nullptr));
    g_object_unref(s);
    g_object_unref(content);
    // Load refuses everything when this is false, so a view made without rules stays blank.
    filtered_ = filter != nullptr;
    g_signal_connect(view_, "decide-policy", G_CALLBACK(&WebKitView::DecidePolicy), this);
    window_ = gtk_offscreen_window_new();
    gtk_window_set_default_size(GTK_WINDOW(window_), width_, height_);
    gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
    gtk_widget_show_all(window_);
  }

  ~WebKitView() override {
    // Cancelling comes first so that a snapshot in flight ends early; destroying the window then
    // takes the view with it, and the last pump gives callbacks that are ready a chance to run.
    // One that comes later touches only the Frame it holds a reference to.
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
    // Kept as the file address, so Url gives back what was asked for and not the page scheme.
    // While it is empty, Pump takes no snapshots.
    url_ = url;
    webkit_web_view_load_uri(view_, PageUrl(url, folder_).c_str());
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
    // With the button's bit set the page sees a drag, without it a hover.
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
    // A hidden view gets this far, so its page goes on working and only the snapshot is skipped.
    if (!visible_ || frame_->pending || url_.empty()) return;
    const auto now = Clock::now();
    // With frames 16.7 ms apart, the one at 16.7 is skipped and the one at 33.4 passes, so a
    // snapshot is asked for at most every second frame.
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
      // TRUE means the decision was made here; the FALSE at the end leaves it to WebKit's default,
      // which lets the load go on.
      return TRUE;
    }
    if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
      WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
          WEBKIT_NAVIGATION_POLICY_DECISION(decision));
      const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
      // A link followed in the page comes through here as well as the address from Load, so either
      // must name an existing file of the folder.
      if (!uri || PageFile(uri, me->folder_).empty()) {
        webkit_policy_decision_ignore(decision);
        return TRUE;
      }
    }
    return FALSE;
  }

  // Every load of the page, the page itself and each script, style sheet, picture or fetch.
  static void ServePageFile(WebKitURISchemeRequest* request, gpointer data) {
    const auto& folder = *static_cast<const std::filesystem::path*>(data);
    const std::filesystem::path file = PageFile(webkit_uri_scheme_request_get_uri(request), folder);
    std::string bytes;
    bool read = false;
    std::error_code error;
    // The size is looked up only for a path that passed PageFile. When file_size fails it returns
    // the largest value, which is over the limit as well.
    if (!file.empty() && std::filesystem::file_size(file, error) <= kMaxPageFileBytes && !error) {
      std::ifstream in(file, std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      read = !in.bad();
    }
    if (!read) {
      log::Warning("the page asked for ", webkit_uri_scheme_request_get_uri(request),
                   ", which is no file of ", folder.string(), "; refused");
      // A refused request still has to be finished, or the page would be left waiting for it.
      GError* refused = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_PERMISSION_DENIED,
                                            "not a file of the page's folder");
      webkit_uri_scheme_request_finish_error(request, refused);
      g_error_free(refused);
      return;
    }
    // g_bytes_new copies the data, so the answer can be read after the local string is gone.
    // Stream, response and request each hold on to what they need, so our three references are
    // dropped at the end.
    GBytes* body = g_bytes_new(bytes.data(), bytes.size());
    GInputStream* stream = g_memory_input_stream_new_from_bytes(body);
    WebKitURISchemeResponse* response =
        webkit_uri_scheme_response_new(stream, static_cast<gint64>(bytes.size()));
    webkit_uri_scheme_response_set_content_type(response, ContentType(file).c_str());
    webkit_uri_scheme_request_finish_with_response(request, response);
    g_object_unref(response);
    g_object_unref(stream);
    g_bytes_unref(body);
  }

  static void SnapshotDone(GObject* source, GAsyncResult* result, gpointer data) {
    // Takes back the reference that Pump allocated, so every return frees it. The view may be gone
    // by now, which is why no member of WebKitView is used here.
    std::unique_ptr<std::shared_ptr<Frame>> frame(static_cast<std::shared_ptr<Frame>*>(data));
    (*frame)->pending = false;
    GError* error = nullptr;
    cairo_surface_t* surface =
        webkit_web_view_get_snapshot_finish(WEBKIT_WEB_VIEW(source), result, &error);
    // Cancelled or failed: the last picture stays, and with `pending` cleared a later Pump can ask
    // again.
    if (error) {
      g_error_free(error);
      return;
    }
    // Swaps the pointer and leaves the old pixels alone, so whoever still holds the former picture
    // keeps it intact, and a changed pointer marks a new one.
    if (auto bitmap = ToBitmap(surface)) (*frame)->pixels = std::move(bitmap);
    cairo_surface_destroy(surface);
  }

  GdkEvent* NewEvent(GdkEventType type) {
    GdkWindow* window = gtk_widget_get_window(GTK_WIDGET(view_));
    GdkSeat* seat = gdk_display_get_default_seat(gdk_display_get_default());
    // The widget has no window until it is realized; the callers then drop the event.
    if (!window || !seat) return nullptr;
    GdkEvent* e = gdk_event_new(type);
    // gdk_event_free releases the event's window, so the event must own a reference.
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
    // GDK's state is the one just before the event: the button is not yet down for a press and
    // still down for a release.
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

std::string PageOnlyRules() {
  const std::string prefix(kPageRoot);
  // JSON text of a regular expression: each backslash doubled again.
  std::string anchored = RegexEscape(prefix);
  // Added after the escaping, which would have made it a literal character. Without the anchor, an
  // address that merely contains the page root, say in its query, would match too.
  anchored.insert(anchored.begin(), '^');
  std::string pattern;
  for (char c : anchored) {
    if (c == '\\' || c == '"') pattern += '\\';
    pattern += c;
  }
  // Order counts: the first rule blocks every address, and the second lifts that for those
  // beginning with the page root.
  return R"([{"trigger":{"url-filter":".*"},"action":{"type":"block"}},)"
         R"({"trigger":{"url-filter":")" +
         pattern + R"("},"action":{"type":"ignore-previous-rules"}}])";
}

namespace {

constexpr const char* kFilterPrefix = "quorvel-words-filters-";

// The user's own runtime folder, else their cache: never a folder others can write to.
std::filesystem::path FilterBase() {
  // An empty or relative value is passed over, so the place does not depend on the working
  // directory.
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime == '/')
    return runtime;
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache == '/')
    return std::filesystem::path(cache) / "quorvel-words";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home == '/' ? home : "/") / ".cache" / "quorvel-words";
}

// Each run holds a lock inside its folder; one whose lock can be taken belongs to a run that
// ended without removing it (a kill).
void RemoveStaleFilterFolders(const std::filesystem::path& base) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(base, error)) {
    const std::string name = entry.path().filename().string();
    // rfind from position 0 matches only at the start of the name. Symbolic links are skipped,
    // whatever they are called.
    if (name.rfind(kFilterPrefix, 0) != 0 || entry.is_symlink(error) || !entry.is_directory(error))
      continue;
    // Without O_CREAT a folder that has no lock file gives fd = -1 and is left in place.
    const int fd = ::open((entry.path() / "lock").c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    // LOCK_NB makes this fail at once for a run that is still going, instead of waiting for it to
    // end.
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      std::filesystem::remove_all(entry.path(), error);
      log::Debug("removed the web view filters left by an earlier run: ", entry.path().string());
    }
    if (fd >= 0) ::close(fd);
  }
}

}  // namespace

std::unique_ptr<WebKitViews> WebKitViews::Start() {
  // gtk_init_check reports a missing display where gtk_init would end the process, so the caller
  // gets null and can turn to its fallback.
  if (!gtk_init_check(nullptr, nullptr)) return nullptr;
  std::unique_ptr<WebKitViews> views(new WebKitViews());
  const std::filesystem::path base = FilterBase();
  std::error_code error;
  std::filesystem::create_directories(base, error);
  // Done before this run makes its own folder, so the sweep cannot meet it.
  RemoveStaleFilterFolders(base);
  std::string folder = (base / (std::string(kFilterPrefix) + "XXXXXX")).string();
  if (::mkdtemp(folder.data())) {
    views->filterFolder_ = folder;
    // The lock lasts as long as the descriptor is open, and the system drops it even after a kill.
    // O_CLOEXEC keeps programs started from here from inheriting the descriptor and holding the
    // lock past this run.
    views->lock_ = ::open((std::filesystem::path(folder) / "lock").c_str(),
                          O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (views->lock_ >= 0) ::flock(views->lock_, LOCK_EX);
  } else {
    // Without a folder of our own the rules are not compiled, and no view loads anything.
    log::Error("no private folder for the web view's content rules in ", base.string());
  }
  return views;
}

WebKitViews::~WebKitViews() {
  std::error_code error;
  // The folder is removed while the lock is still held, so another run's sweep does not start on
  // it halfway.
  if (!filterFolder_.empty()) std::filesystem::remove_all(filterFolder_, error);
  if (lock_ >= 0) ::close(lock_);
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
  if (filterFolder_.empty()) return std::make_unique<WebKitView>(settings, nullptr);
  WebKitUserContentFilterStore* store = webkit_user_content_filter_store_new(filterFolder_.c_str());
  const std::string rules = PageOnlyRules();
  GBytes* bytes = g_bytes_new(rules.data(), rules.size());
  webkit_user_content_filter_store_save(
      store, "folder-only", bytes, nullptr,
      [](GObject* source, GAsyncResult* result, gpointer data) {
        // Frees the callback's reference on return; when the wait below has ended, it may be the
        // last one.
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
  // The save reports back through the default main context, so this loop has to iterate it or the
  // callback would never come. Other GLib work that is ready runs here too.
  const auto until = Clock::now() + std::chrono::seconds(10);
  while (!compiled->done && Clock::now() < until) g_main_context_iteration(nullptr, TRUE);
  g_bytes_unref(bytes);
  // Null after an error or a wait that ran out, and the view then refuses every load. The exchange
  // leaves this function as the only owner of the filter.
  WebKitUserContentFilter* filter = std::exchange(compiled->filter, nullptr);
  auto view = std::make_unique<WebKitView>(settings, filter);
  // The view's content manager took its own reference in the constructor, so ours may go only now.
  if (filter) webkit_user_content_filter_unref(filter);
  g_object_unref(store);
  return view;
}

}  // namespace platform::webkit
