/*
 * Tests the HTTP client against a loopback server that the test steers step by step, and against a
 * resolver that hangs. The client signals through a callback that sets a flag; the test waits for
 * the flag and only then takes the outcome. Between them the tests cover answers, failures,
 * cancelling, and a host look-up that does not return.
 */
#include "backends/curl/curl_client.h"

#include <gmock/gmock.h>
#include <netdb.h>

#include <atomic>

#include "curl/loopback_server.h"
#include "support/eventually.h"

namespace {
// These are atomic because look-ups run outside the test's thread. Nothing resets them, and the
// last test waits for exact counts, so no other test here may look up a host name.
std::atomic<int> lookUpsBegun = 0;
std::atomic<int> lookUpsEnded = 0;
std::atomic<bool> mayLookUpsEnd = false;
}  // namespace

// Takes the place of the system's resolver in this program: one that hangs until it is told to give up.
extern "C" int getaddrinfo(const char* /*name*/, const char* /*service*/, const addrinfo* /*hints*/,
                           addrinfo** /*found*/) {
  ++lookUpsBegun;
  beltsim::eventually([] { return mayLookUpsEnd.load(); });
  ++lookUpsEnded;
  return EAI_AGAIN;
}

namespace beltsim {
namespace {

constexpr std::string_view kEmptyAnswer = "HTTP/1.1 204 No Content\r\n\r\n";

class CurlClientTest : public testing::Test {
 protected:
  // Looks only after a wake, as the main loop would.
  std::optional<HttpOutcome> awaitOutcome() {
    // The exchange uses up the wake, so the next call waits for a new one.
    eventually([this] { return isWoken.exchange(false); });
    return client->takeOutcome();
  }

  LoopbackServer server;
  std::atomic<bool> isWoken = false;
  // Declared after the flag so that it is destroyed first, as its callback writes to the flag. It
  // is optional so that a test can end the client early.
  std::optional<CurlClient> client{[this] { isWoken = true; }};
};

TEST_F(CurlClientTest, AnyStatusIsAnAnswerAndIsReportedOnce) {
  server.listen();
  // Following the redirect would fail, as it leads to another port, so kAnswered shows that it is
  // not followed. The last answer promises 1000000 bytes and sends a few, so the outcome cannot
  // depend on a whole body.
  for (const std::string_view answer : std::initializer_list<std::string_view>{
           kEmptyAnswer,
           "HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:1/\r\nContent-Length: 0\r\n\r\n",
           "HTTP/1.1 503 Unavailable\r\nContent-Length: 4\r\n\r\nbusy",
           "HTTP/1.1 200 OK\r\nContent-Length: 1000000\r\n\r\na body that never ends",
       }) {
    client->get(server.url());
    EXPECT_THAT(server.awaitRequest(), testing::StartsWith("GET /probe "));
    EXPECT_EQ(client->takeOutcome(), std::nullopt);
    server.send(answer);
    EXPECT_EQ(awaitOutcome(), HttpOutcome::kAnswered) << answer;
    EXPECT_EQ(client->takeOutcome(), std::nullopt);
  }
}

TEST_F(CurlClientTest, FailsOnARefusalAHangUpAndABrokenHandshake) {
  // The server has its port but does not listen yet, so the connection is refused.
  client->get(server.url());
  EXPECT_EQ(awaitOutcome(), HttpOutcome::kFailed);

  server.listen();
  client->get(server.url());
  server.awaitRequest();
  server.hangUp();
  EXPECT_EQ(awaitOutcome(), HttpOutcome::kFailed);

  // The server takes the client's first handshake bytes as the request and replies in plain HTTP,
  // which no TLS handshake can accept.
  client->get(server.url("https"));
  server.awaitRequest();
  server.send(kEmptyAnswer);
  EXPECT_EQ(awaitOutcome(), HttpOutcome::kFailed);
}

TEST_F(CurlClientTest, ACancelledRequestIsClosedAndNeverReported) {
  server.listen();
  client->get(server.url());
  server.awaitRequest();
  client->cancel();
  EXPECT_TRUE(server.awaitHangUp());

  client->get(server.url());
  server.awaitRequest();
  EXPECT_FALSE(isWoken);

  // Not even when its answer was already waiting to be taken.
  server.send(kEmptyAnswer);
  // Reads the flag without taking the outcome, so that cancel() finds it still waiting.
  ASSERT_TRUE(eventually([this] { return isWoken.load(); }));
  client->cancel();
  EXPECT_EQ(client->takeOutcome(), std::nullopt);
}

TEST_F(CurlClientTest, AHungLookUpHoldsUpNeitherTheNextRequestNorTheEnd) {
  server.listen();
  client->get("http://first.invalid/");
  ASSERT_TRUE(eventually([] { return lookUpsBegun == 1; }));
  client->get(server.url());
  server.awaitRequest();
  server.send(kEmptyAnswer);
  EXPECT_EQ(awaitOutcome(), HttpOutcome::kAnswered);

  client->get("http://second.invalid/");
  ASSERT_TRUE(eventually([] { return lookUpsBegun == 2; }));
  // Both look-ups are still hanging here, so a client that waited for them would not return with
  // the count at 0. They are released afterwards and waited for, so that neither runs on past the
  // test.
  client.reset();
  EXPECT_EQ(lookUpsEnded, 0);
  mayLookUpsEnd = true;
  eventually([] { return lookUpsEnded == 2; });
}

}  // namespace
}  // namespace beltsim
