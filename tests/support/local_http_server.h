#pragma once
// A small HTTP server on 127.0.0.1 for tests: each path answers in its own way, good or hostile.
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace sbtest {

struct Reply {
  enum class Kind {
    Body,      // status, headers and body, then close
    Drip,      // headers, then the body one byte every dripInterval seconds
    Silent,    // accepts, reads the request and never answers
    Empty,     // closes without a word
    Redirect,  // 302 to location
    Huge,      // 200 and hugeBytes of body without a length
  };
  explicit Reply(Kind k = Kind::Body, int s = 200, std::string b = {}, std::string type = "application/json")
      : kind(k), status(s), body(std::move(b)), contentType(std::move(type)) {}
  static Reply json(std::string body) { return Reply(Kind::Body, 200, std::move(body)); }
  static Reply redirect(std::string to) {
    Reply r(Kind::Redirect);
    r.location = std::move(to);
    return r;
  }

  Kind kind;
  int status;
  std::string body;
  std::string contentType;
  std::string location;
  double dripInterval = 0.25;
  std::size_t hugeBytes = 4 << 20;
};

class LocalHttpServer {
 public:
  LocalHttpServer();
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  void route(const std::string& path, Reply reply);
  int port() const { return port_; }
  std::string url(const std::string& path) const;
  int requests(const std::string& path) const;

 private:
  void acceptLoop();
  void serve(int fd);
  bool sendAll(int fd, const std::string& data);
  bool pause(double seconds);  // false once the server stops

  int listenFd_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::map<std::string, Reply> routes_;
  std::map<std::string, int> counts_;
  std::vector<int> clients_;
  std::vector<std::thread> threads_;
  std::thread acceptor_;
};

}  // namespace sbtest
