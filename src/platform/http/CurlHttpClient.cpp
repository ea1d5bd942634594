/*
 * Carries HTTP exchanges from the calling thread to a libcurl worker and back. Send queues a Job
 * and wakes the worker; Work turns each Job into a Transfer through Start and drives the running
 * ones together. When one ends, NextHop decides whether a redirect leads to a further Transfer; if
 * not, Finish turns the result into a Response. Poll then takes the answers and runs their
 * callbacks on its caller's thread. The mutex guards the two queues and the stop flag, while the
 * running transfers belong to the worker alone until it is joined.
 */
#include "platform/http/CurlHttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "platform/text/Ascii.h"

namespace platform::http {

namespace {

// The static result makes libcurl's global setup run once per process, even with several clients.
// A failure is remembered too, so later calls throw the same error instead of trying again.
void GlobalInit() {
  static const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (code != CURLE_OK)
    throw std::runtime_error(std::string("libcurl could not start: ") + curl_easy_strerror(code));
}

// Scheme, host and port of an address, in lower case; nullopt when it does not read.
std::optional<std::string> OriginOf(const std::string& url, std::string* scheme = nullptr) {
  // The handle and the parts are allocated by libcurl, so both are released below on success and
  // failure alike. Parts that were not reached stay null, which curl_free accepts.
  CURLU* u = curl_url();
  if (!u) return std::nullopt;
  std::optional<std::string> origin;
  char* parts[3] = {};
  if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
      curl_url_get(u, CURLUPART_SCHEME, &parts[0], 0) == CURLUE_OK &&
      curl_url_get(u, CURLUPART_HOST, &parts[1], 0) == CURLUE_OK &&
      curl_url_get(u, CURLUPART_PORT, &parts[2], CURLU_DEFAULT_PORT) == CURLUE_OK) {
    // The port is filled in when the address leaves it out, so an https address without a port and
    // the same host with 443 written out give equal origins. On failure the scheme output is left
    // untouched.
    std::string text = std::string(parts[0]) + "://" + parts[1] + ":" + parts[2];
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (scheme) *scheme = text.substr(0, text.find(':'));
    origin = std::move(text);
  }
  for (char* part : parts) curl_free(part);
  curl_url_cleanup(u);
  return origin;
}

// Other 3xx answers, such as 304, are not followed and end as an ordinary non-2xx response.
bool IsRedirect(long status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

}  // namespace

// One request on the wire with what libcurl needs while it runs. libcurl holds raw pointers to
// this object and its error buffer, so it lives on the heap and stays at one address while its
// unique_ptr moves between owners.
struct CurlHttpClient::Transfer {
  Job job;
  // Of the first request: redirects are followed by hand, so each hop is checked.
  std::string origin;
  int hops = 0;
  std::chrono::steady_clock::time_point deadline;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string body;
  std::size_t limit = 0;
  bool tooLarge = false;
  char error[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    curl_slist_free_all(headers);
    if (easy) curl_easy_cleanup(easy);
  }

  static std::size_t Write(char* data, std::size_t size, std::size_t count, void* self) {
    auto& t = *static_cast<Transfer*>(self);
    const std::size_t n = size * count;
    // A body of exactly the limit passes; one byte more aborts. libcurl reports that only as a
    // write error, so the flag keeps the real reason for Finish.
    if (t.body.size() + n > t.limit) {
      t.tooLarge = true;
      return 0;  // aborts the transfer
    }
    t.body.append(data, n);
    return n;
  }
};

CurlHttpClient::CurlHttpClient() : CurlHttpClient(Settings{}) {}

CurlHttpClient::CurlHttpClient(Settings settings) : settings_(std::move(settings)) {}

void CurlHttpClient::StartWorker() {
  // If the setup throws, call_once leaves the flag unset and the next Send tries again. The multi
  // handle must exist before the thread starts, as Work reads it at once.
  std::call_once(started_, [this] {
    GlobalInit();
    multi_ = curl_multi_init();
    if (!multi_) throw std::runtime_error("libcurl could not make a transfer set");
    worker_ = std::thread([this] { Work(); });
  });
}

CurlHttpClient::~CurlHttpClient() {
  // Without a started worker there is nothing to stop. Otherwise the order matters: set the flag,
  // wake the worker out of its poll, join it, and only then free the handle it was using.
  if (!worker_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  curl_multi_wakeup(static_cast<CURLM*>(multi_));
  worker_.join();
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void CurlHttpClient::Send(Request request, std::function<void(Response)> done) {
  StartWorker();
  // Counted only once the worker has started, so a throwing start leaves the count unchanged, and
  // before the job is queued, so Poll cannot lower it first.
  ++pending_;
  {
    std::lock_guard lock(mutex_);
    queued_.push_back({std::move(request), std::move(done)});
  }
  curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void CurlHttpClient::Poll() {
  decltype(finished_) ready;
  {
    std::lock_guard lock(mutex_);
    // The answers are swapped out so the callbacks run without the lock. A callback may therefore
    // call Send, which takes the same mutex.
    ready.swap(finished_);
  }
  for (auto& [done, response] : ready) {
    --pending_;
    if (done) done(std::move(response));
  }
}

std::unique_ptr<CurlHttpClient::Transfer> CurlHttpClient::Start(Job job, const Transfer* from) {
  auto t = std::make_unique<Transfer>();
  t->job = std::move(job);
  // A followed redirect inherits the first request's origin and deadline rather than starting
  // afresh. An unreadable first address gives an empty origin, which equals no redirect target.
  if (from) {
    t->origin = from->origin;
    t->hops = from->hops + 1;
    t->deadline = from->deadline;
  } else {
    t->origin = OriginOf(t->job.request.url).value_or("");
    t->deadline = std::chrono::steady_clock::now() +
                  std::chrono::seconds(std::max(1, t->job.request.timeoutSeconds));
  }
  t->limit = settings_.maxResponseBytes;
  t->easy = curl_easy_init();
  if (!t->easy) return t;
  CURL* e = t->easy;
  const Request& r = t->job.request;
  curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
  curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  // Followed by hand (NextHop), so each hop is checked before anything is sent to it.
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!settings_.caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, settings_.caFile.c_str());
  curl_easy_setopt(e, CURLOPT_USERAGENT, settings_.userAgent.c_str());
  // One time-out for the request and all its redirects.
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      t->deadline - std::chrono::steady_clock::now());
  // With a 10 second limit and 9.4 seconds spent on earlier hops, this one gets about 600 ms. The
  // floor of 1 matters because libcurl reads 0 as no time-out.
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max<long long>(1, left.count())));
  // Refuses a body whose announced length is over the limit; Write also counts the bytes that
  // arrive, for answers that announce none.
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->limit));
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::Write);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());

  bool hasContentType = false;
  for (const auto& [key, value] : r.headers) {
    hasContentType = hasContentType || platform::ascii::SameIgnoringCase(key, "Content-Type");
    // "Key;" is curl's way of sending a header with an empty value.
    const std::string line = value.empty() ? key + ";" : key + ": " + value;
    t->headers = curl_slist_append(t->headers, line.c_str());
  }
  if (r.body || r.method == "POST" || r.method == "PUT") {
    // curl would otherwise call every body a form.
    if (!hasContentType) t->headers = curl_slist_append(t->headers, "Content-Type:");
    // An empty Expect line stops libcurl from asking for a 100 Continue and waiting before it
    // sends a larger body.
    t->headers = curl_slist_append(t->headers, "Expect:");
    const std::string& body = r.body ? *r.body : std::string();
    // The size has to be set before the copy: libcurl copies at the next call and would otherwise
    // stop at the first zero byte.
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, body.c_str());
  }
  // The post fields already make the request a POST, so that method needs nothing more. PUT keeps
  // the same body handling and changes just the method word.
  if (r.method == "GET")
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
  else if (r.method != "POST")
    curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, r.method.c_str());
  curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
  return t;
}

Response CurlHttpClient::Finish(Transfer& t, int code) {
  Response out;
  const auto result = static_cast<CURLcode>(code);
  if (!t.easy) {
    out.error = "libcurl could not make a request";
    return out;
  }
  long status = 0;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
  // Checked before the general error, since an oversized body also ends with a failing result
  // code.
  if (t.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
    out.error = "response larger than " + std::to_string(settings_.maxResponseBytes) + " bytes";
  } else if (result != CURLE_OK) {
    out.error = t.error[0] ? t.error : curl_easy_strerror(result);
  } else if (status < 100 || status > 599) {
    // A reply libcurl took without a status it could read is no answer of a server.
    out.error = "no HTTP status in the response";
  } else {
    out.status = status;
    char* type = nullptr;
    curl_easy_getinfo(t.easy, CURLINFO_CONTENT_TYPE, &type);
    if (type) out.contentType = type;
    out.body = std::move(t.body);
    out.ok = status >= 200 && status < 300;
    if (!out.ok) out.error = "HTTP status " + std::to_string(status);
  }
  return out;
}

std::optional<Request> CurlHttpClient::NextHop(Transfer& t, int code, std::string& error) {
  if (!t.easy || static_cast<CURLcode>(code) != CURLE_OK || t.tooLarge) return std::nullopt;
  long status = 0;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
  char* location = nullptr;
  curl_easy_getinfo(t.easy, CURLINFO_REDIRECT_URL, &location);
  if (!IsRedirect(status) || !location) return std::nullopt;
  const Request& current = t.job.request;
  // With a limit of 3, the transfers with hops 0, 1 and 2 may each lead on; a redirect answered to
  // hops 3 is refused.
  if (t.hops >= settings_.maxRedirects) {
    error = "more than " + std::to_string(settings_.maxRedirects) + " redirects";
    return std::nullopt;
  }
  std::string scheme, from;
  const std::optional<std::string> target = OriginOf(location, &scheme);
  OriginOf(current.url, &from);
  if (!target || (scheme != "http" && scheme != "https")) {
    error = std::string("redirect to ") + location + " refused: only http and https are followed";
    return std::nullopt;
  }
  if (from == "https" && scheme == "http") {
    error = std::string("redirect from https to http refused (") + location + ")";
    return std::nullopt;
  }
  // Copied from the current hop, so headers cleared on leaving the first origin stay gone even if
  // a later redirect returns there.
  Request next = current;
  next.url = location;
  // What browsers do: a 303, and a 301 or 302 of a POST, fetch the new place.
  if (status == 303 || ((status == 301 || status == 302) && current.method == "POST")) {
    next.method = "GET";
    next.body.reset();
  }
  // The headers (the game's version, the device's id) are for the host they were meant for.
  if (*target != t.origin) next.headers.clear();
  return next;
}

void CurlHttpClient::Work() {
  auto* multi = static_cast<CURLM*>(multi_);
  std::unordered_map<CURL*, std::unique_ptr<Transfer>> running;
  for (;;) {
    std::deque<Job> fresh;
    {
      std::lock_guard lock(mutex_);
      if (stopping_) break;
      fresh.swap(queued_);
    }
    for (Job& job : fresh) {
      auto t = Start(std::move(job));
      // A job that cannot start still gets an answer, so its callback runs and the pending count
      // comes down.
      if (!t->easy || curl_multi_add_handle(multi, t->easy) != CURLM_OK) {
        Response failed = Finish(*t, CURLE_FAILED_INIT);
        std::lock_guard lock(mutex_);
        finished_.emplace_back(std::move(t->job.done), std::move(failed));
        continue;
      }
      running.emplace(t->easy, std::move(t));
    }
    int active = 0;
    curl_multi_perform(multi, &active);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      auto it = running.find(msg->easy_handle);
      if (it == running.end()) continue;
      curl_multi_remove_handle(multi, msg->easy_handle);
      std::string refused;
      if (std::optional<Request> next = NextHop(*it->second, msg->data.result, refused)) {
        // The old transfer is erased only after Start has read its origin, hop count and deadline.
        // The callback moves along, so the caller gets one answer for the whole chain.
        auto hop = Start({std::move(*next), std::move(it->second->job.done)}, it->second.get());
        running.erase(it);
        if (hop->easy && curl_multi_add_handle(multi, hop->easy) == CURLM_OK) {
          running.emplace(hop->easy, std::move(hop));
        } else {
          Response failed = Finish(*hop, CURLE_FAILED_INIT);
          std::lock_guard lock(mutex_);
          finished_.emplace_back(std::move(hop->job.done), std::move(failed));
        }
        continue;
      }
      Response response = Finish(*it->second, msg->data.result);
      // A refused redirect replaces the 3xx answer with status 0 and the reason.
      if (!refused.empty()) response = Response{false, 0, {}, {}, refused};
      {
        std::lock_guard lock(mutex_);
        finished_.emplace_back(std::move(it->second->job.done), std::move(response));
      }
      running.erase(it);
    }
    // Sleeps until there is network activity, a libcurl timer is due, a wakeup comes from Send or
    // the destructor, or a second has passed.
    curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
  }
  // Stopping: what is still running is dropped unanswered; its callbacks are destroyed by the
  // thread that destroys the client, as they may hold the caller's objects.
  std::lock_guard lock(mutex_);
  // Handles must leave the set before the destructor cleans it up. The jobs go back to the queue
  // because that member outlives this thread.
  for (auto& [easy, t] : running) {
    curl_multi_remove_handle(multi, easy);
    queued_.push_back(std::move(t->job));
  }
}

}  // namespace platform::http
