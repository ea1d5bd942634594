/*
 * Runs the curl client against a loopback server and checks what it accepts, refuses and sends.
 * Send takes the request and a callback, and the answer is handed back during later Poll calls, so
 * most tests go through Fetch, which polls until the callback has run. A refusal by the client
 * itself arrives as a response with ok false and an error text, whereas an HTTP error status also
 * keeps its code and body.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "platform/http/CurlHttpClient.h"
#include "support/LoopbackServer.h"

namespace {

using platform::http::CurlHttpClient;
using platform::http::Request;
using platform::http::Response;

// Polls like the frame loop until the answer is handed back (or ten seconds pass).
Response Fetch(CurlHttpClient& client, Request request) {
  std::optional<Response> answer;
  client.Send(std::move(request), [&](Response r) { answer = std::move(r); });
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!answer && std::chrono::steady_clock::now() < giveUp) {
    client.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Marks the test as failed without ending it; the caller goes on with a default Response.
  if (!answer) ADD_FAILURE() << "no answer for " << request.url;
  return answer.value_or(Response{});
}

Request Get(const std::string& url) {
  Request r;
  r.url = url;
  return r;
}

TEST(CurlHttpClient, TlsIsVerifiedAgainstTheSystemOrTheGivenTrustRoot) {
  LoopbackServer server(LoopbackServer::Mode::Tls);
  // The route values are the status, the body, extra headers, a delay and whether the length is
  // announced.
  server.Route("/v", {200, "signed", {}, 0, true});

  CurlHttpClient systemRoots;
  // The system roots do not vouch for the test server's certificate, so the connection ends before
  // any HTTP status exists and status stays 0.
  const Response refused = Fetch(systemRoots, Get(server.Url("/v")));
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.status, 0);
  EXPECT_FALSE(refused.error.empty());
  EXPECT_TRUE(refused.body.empty());

  CurlHttpClient::Settings trusting;
  trusting.caFile = server.certificateFile();
  CurlHttpClient trustsTheServer(trusting);
  const Response accepted = Fetch(trustsTheServer, Get(server.Url("/v")));
  EXPECT_TRUE(accepted.ok) << accepted.error;
  EXPECT_EQ(accepted.body, "signed");
}

TEST(CurlHttpClient, AnswersOverTheSizeCapAreRefusedWhole) {
  LoopbackServer server;
  const std::string big(5000, 'x');
  server.Route("/told", {200, big, {}, 0, true});
  server.Route("/untold", {200, big, {}, 0, false});
  // Exactly as long as the cap and not announced, so the count kept while receiving must let the
  // 1000th byte through.
  server.Route("/fits", {200, std::string(1000, 'y'), {}, 0, false});
  CurlHttpClient::Settings settings;
  settings.maxResponseBytes = 1000;
  CurlHttpClient client(settings);
  // The announced length is refused up front; an unannounced one when it passes the cap.
  for (const char* path : {"/told", "/untold"}) {
    const Response r = Fetch(client, Get(server.Url(path)));
    EXPECT_FALSE(r.ok) << path;
    EXPECT_EQ(r.error, "response larger than 1000 bytes") << path;
    EXPECT_TRUE(r.body.empty()) << path;
  }
  const Response fits = Fetch(client, Get(server.Url("/fits")));
  EXPECT_TRUE(fits.ok) << fits.error;
  EXPECT_EQ(fits.body.size(), 1000u);
}

TEST(CurlHttpClient, RedirectsAreFollowedOnlyWithinTheLimitAndOverHttp) {
  LoopbackServer server;
  // Builds the chain /r1, /r2, /r3, /r4, /end. Starting at /r2 takes three redirects, which is the
  // limit; starting at /r1 takes four and is refused.
  for (int i = 1; i <= 4; ++i)
    server.Route(
        "/r" + std::to_string(i),
        {302, "", {{"Location", i == 4 ? "/end" : "/r" + std::to_string(i + 1)}}, 0, true});
  server.Route("/end", {200, "arrived", {}, 0, true});
  // libcurl can read file URLs itself, so the scheme of a redirect target has to be checked, not
  // just the number of hops.
  server.Route("/file", {302, "", {{"Location", "file:///etc/hostname"}}, 0, true});
  CurlHttpClient client;  // three redirects

  const Response three = Fetch(client, Get(server.Url("/r2")));
  EXPECT_TRUE(three.ok) << three.error;
  EXPECT_EQ(three.body, "arrived");
  const struct {
    const char* path;
    const char* error;
  } refused[] = {{"/r1", "more than 3 redirects"},
                 {"/file", "redirect to file:///etc/hostname refused"}};
  for (const auto& c : refused) {
    const Response r = Fetch(client, Get(server.Url(c.path)));
    EXPECT_FALSE(r.ok) << c.path;
    // The 302 that led here is not reported; a refused redirect has no final status.
    EXPECT_EQ(r.status, 0) << c.path;
    EXPECT_NE(r.error.find(c.error), std::string::npos) << c.path << ": " << r.error;
  }
}

// The game's headers go only to the host they were sent to: a redirect that leaves it (here the
// same server under another name) arrives without them; one from https to http is refused.
TEST(CurlHttpClient, RedirectsLeavingTheHostCarryNoHeadersAndNeverDropTls) {
  LoopbackServer plain;
  const std::string elsewhere = "http://localhost:" + std::to_string(plain.port());
  plain.Route("/same", {302, "", {{"Location", "/end"}}, 0, true});
  plain.Route("/away", {307, "", {{"Location", elsewhere + "/end"}}, 0, true});
  plain.Route("/end", {200, "arrived", {}, 0, true});
  LoopbackServer tls(LoopbackServer::Mode::Tls);
  tls.Route("/down", {302, "", {{"Location", plain.Url("/end")}}, 0, true});
  CurlHttpClient::Settings trusting;
  trusting.caFile = tls.certificateFile();
  // One client serves both servers; the given certificate matters only for the TLS one.
  CurlHttpClient client(trusting);

  for (const char* path : {"/same", "/away"}) {
    Request r = Get(plain.Url(path));
    r.headers = {{"App-Version", "0.1.0"}, {"Device-Id", "d-1"}};
    const Response answer = Fetch(client, r);
    EXPECT_TRUE(answer.ok) << path << ": " << answer.error;
  }
  const auto requests = plain.Requests();
  // Each path makes two requests, in the order /same, /end, /away, /end, so indexes 1 and 3 are
  // the ones sent after a redirect.
  ASSERT_EQ(requests.size(), 4u);
  EXPECT_EQ(requests[1].target, "/end");
  EXPECT_EQ(requests[1].Header("Device-Id"), "d-1") << "same host";
  // Shows that the second trip really went to the other host name, without which the missing
  // headers would prove nothing.
  EXPECT_EQ(requests[3].Header("Host"), "localhost:" + std::to_string(plain.port()));
  EXPECT_FALSE(requests[3].Header("Device-Id")) << "another host";
  EXPECT_FALSE(requests[3].Header("App-Version")) << "another host";

  const Response down = Fetch(client, Get(tls.Url("/down")));
  EXPECT_FALSE(down.ok);
  EXPECT_NE(down.error.find("redirect from https to http refused"), std::string::npos)
      << down.error;
  // The count is still four, so the client stopped before it contacted the plain server.
  EXPECT_EQ(plain.Requests().size(), 4u) << "nothing was sent over http";
}

TEST(CurlHttpClient, ErrorStatusKeepsItsCodeAndBody) {
  LoopbackServer server;
  server.Route("/gone", {404, "no such thing", {}, 0, true});
  CurlHttpClient client;
  const Response r = Fetch(client, Get(server.Url("/gone")));
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.status, 404);
  EXPECT_EQ(r.error, "HTTP status 404");
  EXPECT_EQ(r.body, "no such thing");
}

TEST(CurlHttpClient, RequestsRunSideBySideAndEndUnansweredWhenTheClientGoes) {
  LoopbackServer server;
  server.Route("/slow", {200, "late", {}, 30, true});
  // Declared outside the block so that it outlives the client whose callbacks write to it.
  bool called = false;
  {
    // The block destroys the client while its three requests are still open. Their callbacks must
    // be dropped then, not called with a failure.
    CurlHttpClient client;
    for (int i = 0; i < 3; ++i)
      client.Send(Get(server.Url("/slow")), [&](Response) { called = true; });
    EXPECT_EQ(client.Pending(), 3);
    // All three reach the server although none has been answered.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Polling has to go on here, since it drives the transfers; the loop ends when the server has
    // seen all three requests, not when answers arrive.
    while (server.Requests().size() < 3 && std::chrono::steady_clock::now() < giveUp) {
      client.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(server.Requests().size(), 3u);
    // Reaching the server does not end a request; it stays pending until it is answered.
    EXPECT_EQ(client.Pending(), 3);
  }
  EXPECT_FALSE(called);
  server.Stop();
}

}  // namespace
