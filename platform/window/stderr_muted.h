#pragma once
// Standard error sent to /dev/null for the life of the object. The host's sound libraries
// print lines of their own when they look for a device that is not there (ALSA's "cannot find
// card" and the like); whether there is sound is said once, in the suite's own words.
namespace sirvel {

class StderrMuted {
 public:
  StderrMuted();
  ~StderrMuted();
  StderrMuted(const StderrMuted&) = delete;
  StderrMuted& operator=(const StderrMuted&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace sirvel
