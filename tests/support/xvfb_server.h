#pragma once
// A private X server for the window tests: Xvfb on a display number of its own choosing, so
// tests can run side by side and on machines without a display.
#include <sys/types.h>

#include <string>

namespace sirvel::tests {

class XvfbServer {
 public:
  XvfbServer() = default;
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;
  ~XvfbServer();
  // Starts the server with one screen of the given size; false with a reason if it cannot.
  bool Start(int width, int height, std::string* error);
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

}  // namespace sirvel::tests
