/*
 * Sends requests through the static services::Http facade and checks the headers, bodies, handler
 * order, timeouts and failures. The handlers made by Complete and Error add their name with the
 * body or code to calls and set finished; a test runs frames until enough of them have fired and
 * then compares the whole list. Default handlers run before the request's own, and what was added
 * to the facade in one test is gone in the next.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "services/http/Manager.h"
#include "unit/http/HttpFixture.h"

namespace {

class HttpFacade : public HttpFixture {
 protected:
  std::vector<std::string> calls;
  bool finished = false;

  services::CompleteHandler Complete(std::string name) {
    // Copies the name because the handler runs in a later frame, after this function has returned.
    return [this, name](const services::DownloadHandler& d) {
      calls.push_back(name + ":" + d.text());
      finished = true;
    };
  }
  services::ErrorHandler Error(std::string name) {
    return [this, name](const std::string&, int code) {
      calls.push_back(name + ":" + std::to_string(code));
      finished = true;
    };
  }
};

TEST_F(HttpFacade, GetCarriesTheDefaultAndConfiguredHeadersAndAnswersOnTheMainThread) {
  server.Route("/version", {200, "{}", {}, 0, true});
  services::Http::AddDefaultHeader("App-Version", "0.1.0");
  services::Http::AddDefaultHeader("Device-Id", "device-1");
  const auto mainThread = std::this_thread::get_id();
  std::optional<std::thread::id> answeredOn;
  services::Http::AddDefaultComplete([&](const services::DownloadHandler& d) {
    answeredOn = std::this_thread::get_id();
    calls.push_back("default:" + d.text());
  });
  services::Http::Get(server.Url("/version"), Complete("own"), Error("own"));
  RunUntil([&] { return finished; });

  EXPECT_EQ(calls, (std::vector<std::string>{"default:{}", "own:{}"}));
  EXPECT_EQ(answeredOn, mainThread);
  const auto sent = server.Requests().at(0);
  EXPECT_EQ(sent.method, "GET");
  EXPECT_EQ(sent.Header("App-Version"), "0.1.0");
  EXPECT_EQ(sent.Header("Device-Id"), "device-1");
  EXPECT_EQ(sent.Header("X-Game"), "quorvel");
  // A GET has no body, so no content type may be sent with it.
  EXPECT_EQ(sent.Count("Content-Type"), 0);
  EXPECT_EQ(sent.Header("User-Agent"), std::string("QuorvelWords/") + QW_VERSION);
}

TEST_F(HttpFacade, PostSendsJsonTypeAndTheBodyAsUtf8) {
  server.Route("/words", {200, "saved", {}, 0, true});
  const std::string body = R"({"word":"کتاب"})";
  services::Http::Post(server.Url("/words"), body, Complete("own"), Error("own"),
                       services::HeaderMap{{"X-Extra", "1"}});
  RunUntil([&] { return finished; });

  EXPECT_EQ(calls, (std::vector<std::string>{"own:saved"}));
  const auto sent = server.Requests().at(0);
  EXPECT_EQ(sent.method, "POST");
  EXPECT_EQ(sent.Header("Content-Type"), "application/json");
  // Checked apart from the value, because a header sent twice could still show the right one.
  EXPECT_EQ(sent.Count("Content-Type"), 1);
  // Looked up in lower case on purpose: HTTP header names ignore case.
  EXPECT_EQ(sent.Header("accept"), "application/json");
  EXPECT_EQ(sent.Header("X-Extra"), "1");
  EXPECT_EQ(sent.body, body);
}

TEST_F(HttpFacade, FailuresReachEveryErrorHandlerInOrderAndNoSuccessHandler) {
  server.Route("/missing", {404, "nope", {}, 0, true});
  services::Http::AddDefaultComplete(Complete("default"));
  services::Http::AddDefaultError(Error("first"));
  const int removed = services::Http::AddDefaultError(Error("removed"));
  services::Http::AddDefaultError(Error("second"));
  // Takes out the middle one of three by the id it was given; the other two must keep their order.
  services::Http::RemoveDefaultError(removed);
  services::Http::Get(server.Url("/missing"), Complete("own"), Error("own"));
  // Handlers added after the call do not reach it.
  services::Http::AddDefaultError(Error("late"));
  // Waits for three entries because finished is already true after the first handler.
  RunUntil([&] { return calls.size() >= 3; });
  // One more frame gives a wrongly included handler the chance to show up in calls.
  engine->Frame(1.0f / 60.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"first:404", "second:404", "own:404"}));
}

TEST_F(HttpFacade, ASlowAnswerTimesOutAfterTheConfiguredSeconds) {
  WriteConfig(R"({"Timout": 1})");
  // Installs again so that the timeout of one second replaces the ten from SetUp.
  Install();
  server.Route("/slow", {200, "late", {}, 3, true});
  std::string error;
  // Starts at -1 because 0 is the code expected for a timeout and could not serve as "no answer
  // yet".
  int code = -1;
  services::Http::Get(server.Url("/slow"), Complete("own"), [&](const std::string& e, int c) {
    error = e;
    code = c;
  });
  RunUntil([&] { return code != -1 || !calls.empty(); });
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(code, 0);
  EXPECT_NE(error.find("timed out"), std::string::npos) << error;
}

TEST_F(HttpFacade, AHeaderGivenTwiceSendsNothing) {
  // The names differ only in case and still clash. The call itself throws; no error handler is
  // involved.
  services::Http::AddDefaultHeader("x-game", "again");  // the asset has X-Game
  EXPECT_THROW(services::Http::Get(server.Url("/a"), Complete("own")), services::HttpError);
  // Removes the clashing default, so each case below fails for its own header alone.
  services::Http::ClearDefaultHeaders();
  // X-Game clashes with the asset, while Content-Type and Accept clash with what Post sets itself.
  const struct {
    const char* method;
    services::HeaderMap headers;
  } cases[] = {{"GET", {{"X-Game", "mine"}}},
               {"POST", {{"Content-Type", "text/plain"}}},
               {"POST", {{"Accept", "*/*"}}}};
  for (const auto& c : cases) {
    if (std::string(c.method) == "GET")
      EXPECT_THROW(services::Http::Get(server.Url("/a"), {}, {}, c.headers), services::HttpError);
    else
      EXPECT_THROW(services::Http::Post(server.Url("/a"), "{}", {}, {}, c.headers),
                   services::HttpError);
  }
  // Ten frames would bring out a request that had been queued before the exception.
  for (int i = 0; i < 10; ++i) engine->Frame(1.0f / 60.0f);
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_EQ(client->Pending(), 0);
}

TEST_F(HttpFacade, AThrowingSuccessHandlerStopsTheRestOfThatRequestOnly) {
  server.Route("/a", {200, "x", {}, 0, true});
  services::Http::AddDefaultComplete(
      [](const services::DownloadHandler&) { throw std::runtime_error("broken"); });
  services::Http::Get(server.Url("/a"), Complete("own"));
  // The throwing default keeps the own handler from running, so finished would never be set. The
  // server must have seen the request too, so that an empty queue before sending does not end the
  // wait.
  RunUntil([&] { return client->Pending() == 0 && !server.Requests().empty(); });
  EXPECT_TRUE(calls.empty());
  Install();  // starts over without the broken handler
  services::Http::Get(server.Url("/a"), Complete("next"));
  RunUntil([&] { return finished; });
  EXPECT_EQ(calls, (std::vector<std::string>{"next:x"}));
}

TEST_F(HttpFacade, WithoutAClientRequestsFailAsOffline) {
  // Released before Install, so the facade gets a null client. The failure still arrives through
  // the error handler during a frame, with code 0 as for a timeout.
  client.reset();
  Install();
  services::Http::Get("http://127.0.0.1:1/never", Complete("own"), Error("own"));
  RunUntil([&] { return finished; });
  EXPECT_EQ(calls, (std::vector<std::string>{"own:0"}));
}

}  // namespace
