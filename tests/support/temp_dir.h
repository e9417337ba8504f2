#pragma once
// A fresh directory under the system's temporary directory for one test, removed with
// everything in it when the object goes.
#include <string>

namespace sirvel::tests {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  // The path of `name` in the directory.
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  // Creates an empty file (or one with `content`) named `name` in the directory.
  void Touch(const std::string& name, const std::string& content = "") const;
  std::string Read(const std::string& name) const;

 private:
  std::string path_;
};

}  // namespace sirvel::tests
