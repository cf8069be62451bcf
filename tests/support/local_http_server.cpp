/*
 * Answers HTTP requests on the loopback address with replies chosen per path. One thread accepts
 * connections and starts another for each client, which reads the request headers, counts the
 * path, copies its reply and plays it out. The mutex guards the routes, counts, client sockets and
 * thread list. Waiting loops keep checking stopping_, which lets the destructor join the threads.
 */
#include "support/local_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace sbtest {

LocalHttpServer::LocalHttpServer() {
  listenFd_ = socket(AF_INET, SOCK_STREAM, 0);
  if (listenFd_ < 0) throw std::runtime_error("test server: no socket");
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free one, so parallel test runs don't collide; getsockname below
  // reads back the choice.
  addr.sin_port = 0;
  if (bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(listenFd_, 32) != 0)
    throw std::runtime_error("test server: cannot listen on 127.0.0.1");
  socklen_t len = sizeof addr;
  getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
  port_ = ntohs(addr.sin_port);
  acceptor_ = std::thread([this] { acceptLoop(); });
}

LocalHttpServer::~LocalHttpServer() {
  stopping_ = true;
  // Joined first, so no client or thread can be added while the lists below are walked.
  acceptor_.join();
  {
    std::lock_guard lock(mutex_);
    // Wakes threads blocked in a socket call, such as a send to a client that has stopped reading.
    for (int fd : clients_) shutdown(fd, SHUT_RDWR);
  }
  // Joined without the lock, since serve takes it once more before it ends.
  for (auto& t : threads_) t.join();
  close(listenFd_);
}

void LocalHttpServer::route(const std::string& path, Reply reply) {
  std::lock_guard lock(mutex_);
  routes_[path] = std::move(reply);
}

std::string LocalHttpServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

// Paths without a route are counted too; one never asked for gives 0.
int LocalHttpServer::requests(const std::string& path) const {
  std::lock_guard lock(mutex_);
  auto it = counts_.find(path);
  return it == counts_.end() ? 0 : it->second;
}

void LocalHttpServer::acceptLoop() {
  while (!stopping_) {
    pollfd p{listenFd_, POLLIN, 0};
    // The 50 ms limit bounds how long a stop can go unnoticed.
    if (poll(&p, 1, 50) <= 0) continue;
    const int fd = accept(listenFd_, nullptr, nullptr);
    if (fd < 0) continue;
    std::lock_guard lock(mutex_);
    clients_.push_back(fd);
    threads_.emplace_back([this, fd] { serve(fd); });
  }
}

bool LocalHttpServer::pause(double seconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < until) {
    if (stopping_) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return !stopping_;
}

bool LocalHttpServer::sendAll(int fd, const std::string& data) {
  std::size_t sent = 0;
  while (sent < data.size()) {
    // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client's hang-up
    // into an error return instead of a signal that would end the test process.
    const ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

void LocalHttpServer::serve(int fd) {
  std::string request;
  char buf[2048];
  while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 50) <= 0) {
      if (stopping_) break;
      continue;
    }
    const ssize_t n = recv(fd, buf, sizeof buf, 0);
    if (n <= 0) break;
    request.append(buf, static_cast<std::size_t>(n));
  }
  std::string path = "/";
  // "GET /a HTTP/1.1" has spaces at 3 and 6, so two characters from 4 give "/a". A query string
  // stays part of the path.
  if (auto sp = request.find(' '); sp != std::string::npos) path = request.substr(sp + 1, request.find(' ', sp + 1) - sp - 1);
  Reply r{Reply::Kind::Body, 404, "not found"};
  {
    std::lock_guard lock(mutex_);
    ++counts_[path];
    // Copied so that the lock is free during a slow reply and other clients are still served.
    if (auto it = routes_.find(path); it != routes_.end()) r = it->second;
  }
  const std::string head = "HTTP/1.1 " + std::to_string(r.status) + " X\r\nConnection: close\r\nContent-Type: " +
                           r.contentType + "\r\n";
  switch (r.kind) {
    case Reply::Kind::Body:
      sendAll(fd, head + "Content-Length: " + std::to_string(r.body.size()) + "\r\n\r\n" + r.body);
      break;
    case Reply::Kind::Drip:
      // Declares the full length at once, so the client knows that more bytes are due while they
      // trickle in.
      if (!sendAll(fd, head + "Content-Length: " + std::to_string(r.body.size()) + "\r\n\r\n")) break;
      for (char c : r.body)
        if (!pause(r.dripInterval) || !sendAll(fd, std::string(1, c))) break;
      break;
    case Reply::Kind::Silent:
      while (pause(0.05)) {
      }
      break;
    case Reply::Kind::Empty:
      break;
    case Reply::Kind::Redirect:
      sendAll(fd, "HTTP/1.1 302 Found\r\nConnection: close\r\nLocation: " + r.location + "\r\nContent-Length: 0\r\n\r\n");
      break;
    case Reply::Kind::Huge: {
      // With no length given, only the close marks the end. The default 4 MiB goes out as 256
      // chunks of 16384 bytes.
      if (!sendAll(fd, head + "\r\n")) break;
      const std::string chunk(16384, 'x');
      for (std::size_t sent = 0; sent < r.hugeBytes && !stopping_; sent += chunk.size())
        if (!sendAll(fd, chunk)) break;
      break;
    }
  }
  shutdown(fd, SHUT_WR);
  {
    std::lock_guard lock(mutex_);
    // Removed before close, or the destructor could shut down a descriptor number already reused.
    std::erase(clients_, fd);
  }
  close(fd);
}

}  // namespace sbtest
