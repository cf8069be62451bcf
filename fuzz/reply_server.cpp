/*
 * Runs one loopback socket with a detached thread that answers clients one after another. serve()
 * stores the bytes and returns the URL; the thread copies them once it has read a request, both
 * under the same mutex. A request sent after serve() returns therefore gets the new bytes, unless
 * a later call replaces them first.
 */
#include "reply_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <mutex>
#include <stdexcept>
#include <thread>

namespace sbfuzz {
namespace {

struct Server {
  int fd = -1;
  int port = 0;
  std::mutex mutex;
  std::string reply;

  Server() {
    fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd, 16) != 0)
      throw std::runtime_error("fuzz server: cannot listen on 127.0.0.1");
    socklen_t len = sizeof addr;
    // Port 0 in addr let bind choose a free port; getsockname reads back which one, in network
    // byte order.
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    std::thread([this] { loop(); }).detach();  // lives as long as the process
  }

  void loop() {
    for (;;) {
      const int client = accept(fd, nullptr, nullptr);
      if (client < 0) continue;
      answer(client);
      close(client);
    }
  }

  void answer(int client) {
    // The request ends at its blank line (a GET has no body); a client that stalls gets the reply anyway.
    std::string request;
    char buf[4096];
    // The size is checked before each read, so a request can grow to 65535 + 4096 = 69631 bytes.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
      pollfd p{client, POLLIN, 0};
      if (poll(&p, 1, 1000) <= 0) break;
      const ssize_t n = recv(client, buf, sizeof buf, 0);
      if (n <= 0) break;
      request.append(buf, static_cast<std::size_t>(n));
    }
    std::string out;
    {
      // Copied out so that serve() need not wait while a slow client takes the bytes.
      std::lock_guard lock(mutex);
      out = reply;
    }
    for (std::size_t sent = 0; sent < out.size();) {
      // send may take only a part, hence the offset; MSG_NOSIGNAL turns a vanished client into an
      // error instead of a SIGPIPE, which would end the process.
      const ssize_t n = send(client, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) break;
      sent += static_cast<std::size_t>(n);
    }
    shutdown(client, SHUT_WR);
  }
};

Server& server() {
  static Server* const s = new Server();  // never destroyed: its thread runs to the end of the process
  return *s;
}

}  // namespace

std::string serve(const std::string& reply) {
  Server& s = server();
  {
    std::lock_guard lock(s.mutex);
    s.reply = reply;
  }
  return "http://127.0.0.1:" + std::to_string(s.port) + "/fuzz";
}

std::string okReply(const std::string& body, const std::string& contentType) {
  return "HTTP/1.1 200 OK\r\nContent-Type: " + contentType + "\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

}  // namespace sbfuzz
