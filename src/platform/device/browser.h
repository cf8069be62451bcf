#pragma once
// Opening an address in the system browser. Only http and https addresses are ever opened, whatever
// the remote values or scene data say; the address reaches the opener as one argument, never a shell.
#include <string>

namespace sb::device {

// An absolute http:// or https:// address with a host and no blanks or control characters.
bool isWebAddress(const std::string& url);
// False (and a log line) when the address is refused or the opener could not be started.
bool openUrl(const std::string& url);
// The program that opens addresses (default "xdg-open", found on PATH); tests put a recorder here. An empty
// name opens nothing and logs "open ADDRESS" instead (headless runs).
void setUrlOpener(const std::string& program);

}  // namespace sb::device
