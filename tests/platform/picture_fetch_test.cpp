// Fetched pictures: PNG and JPEG within the limits become run-time textures; anything else is refused.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <map>
#include <optional>

#include "platform/net/picture_fetch.h"
#include "platform/render/texture_registry.h"
#include "support/local_http_server.h"
#include "support/test_world.h"

namespace {

using sbtest::Reply;

// The encoded length is the stream's write position, so it has to be read after saving and before
// the stream is closed. PNG data contains zero bytes, so the string is built from pointer and
// length. The buffer is a fixed 1 MiB, ample for the flat pictures made here.
std::string pngBytes(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 40, 30, 255));
  std::vector<char> buf(1 << 20);
  SDL_RWops* rw = SDL_RWFromMem(buf.data(), static_cast<int>(buf.size()));
  IMG_SavePNG_RW(s, rw, 0);
  const auto size = SDL_RWtell(rw);
  SDL_RWclose(rw);
  SDL_FreeSurface(s);
  return std::string(buf.data(), static_cast<std::size_t>(size));
}

TEST(PictureFetch, APngBecomesATextureAndEverythingElseIsRefused) {
  sbtest::LocalHttpServer server;
  server.route("/icon.png", Reply(Reply::Kind::Body, 200, pngBytes(4, 3), "image/png"));
  server.route("/text.png", Reply(Reply::Kind::Body, 200, "not a picture", "image/png"));
  server.route("/gif.png", Reply(Reply::Kind::Body, 200, "GIF89a\x01\x00\x01\x00", "image/gif"));
  // The PNG signature takes 8 bytes and the header chunk 25, so 40 bytes leave a readable size
  // followed by a cut-off chunk.
  server.route("/broken.png", Reply(Reply::Kind::Body, 200, pngBytes(4, 3).substr(0, 40), "image/png"));
  // Made by the same encoder and sent with the same type as the accepted icon, so what sets it
  // apart is its size.
  server.route("/wide.png", Reply(Reply::Kind::Body, 200, pngBytes(3000, 2), "image/png"));
  server.route("/silent.png", Reply(Reply::Kind::Silent));
  sbtest::TestWorld w;
  sb::net::PictureLimits limits;
  // Short timeouts end the silent request long before the 10 s safety net below.
  limits.fetch.connectTimeout = 1;
  limits.fetch.totalTimeout = 1.5;
  std::map<std::string, bool> results;
  const std::vector<std::string> urls = {server.url("/icon.png"),   server.url("/text.png"),  server.url("/gif.png"),
                                         server.url("/broken.png"), server.url("/wide.png"), server.url("/silent.png"),
                                         "file:///etc/hostname",    "data:image/png;base64,AAAA"};
  // The callback takes its own copy of the URL because it can run after this loop has moved on.
  // The index in the texture name matches the one used in the checks below.
  for (std::size_t i = 0; i < urls.size(); ++i)
    sb::net::fetchPicture(urls[i], "test/pic" + std::to_string(i), [&results, u = urls[i]](bool ok) { results[u] = ok; },
                          limits);
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);  // a safety net only
  while (results.size() < urls.size() && std::chrono::steady_clock::now() < until) w.frames(1);
  // Must hold before the lookups below: operator[] would insert false for a missing URL, and an
  // unanswered request would pass as a refusal.
  ASSERT_EQ(results.size(), urls.size());
  EXPECT_TRUE(results[urls[0]]);
  const auto* t = sb::findTexture("test/pic0");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->width, 4);
  EXPECT_EQ(t->height, 3);
  // The first byte is the red of the first pixel, 200 from pngBytes; PNG is lossless, so it
  // compares exactly.
  EXPECT_EQ(t->rgba[0], 200);
  for (std::size_t i = 1; i < urls.size(); ++i) {
    EXPECT_FALSE(results[urls[i]]) << urls[i];
    EXPECT_EQ(sb::findTexture("test/pic" + std::to_string(i)), nullptr) << urls[i];
  }
}

}  // namespace
