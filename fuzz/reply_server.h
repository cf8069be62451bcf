#pragma once
// A server on 127.0.0.1 that answers every request with the same raw bytes (status line, headers, body: all
// of it the fuzzer's), then closes. One for the process, started on first use.
#include <string>

namespace sbfuzz {

// The address of the server; every request to it is answered with `reply` until the next call.
std::string serve(const std::string& reply);
// A well-formed 200 answer around body.
std::string okReply(const std::string& body, const std::string& contentType);

}  // namespace sbfuzz
