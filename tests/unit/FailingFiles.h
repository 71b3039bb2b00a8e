#pragma once
// Files for the tests of writing: each step of a replacement can be made to fail, with a
// description of its own, and what was committed is kept.

#include <memory>
#include <string>
#include <string_view>

#include "platform/Files.h"

namespace ksv {

// Files whose writes fail from a given call on, with a description of its own.
class FailingFiles final : public platform::Files {
 public:
  int failCreate = false;
  int failFromWrite = -1;  // the write that fails first, counting from 0; -1 for none
  int failCommit = false;
  std::string committed;

  bool Exists(const std::string&) override { return true; }
  platform::ReadResult ReadAll(const std::string&, std::uint64_t) override { return {}; }
  platform::ReadResult ReadAnsiText(const std::string&, std::uint64_t) override { return {}; }
  std::unique_ptr<platform::FileWriter> BeginReplace(const std::string&,
                                                     std::string& error) override {
    if (failCreate) {
      error = "Access is denied.";
      return nullptr;
    }
    return std::make_unique<Writer>(*this);
  }
  platform::Failure MakeFolder(const std::string&) override {
    if (failCreate) return "Access is denied.";
    return std::nullopt;
  }

 private:
  class Writer final : public platform::FileWriter {
   public:
    explicit Writer(FailingFiles& files) : files_(files) {}
    platform::Failure Write(std::string_view bytes) override {
      if (files_.failFromWrite >= 0 && writes_++ >= files_.failFromWrite) {
        return "There is not enough space on the disk.";
      }
      content_ += bytes;
      return std::nullopt;
    }
    platform::Failure Commit() override {
      if (files_.failCommit) return "The file is in use.";
      files_.committed = content_;
      return std::nullopt;
    }

   private:
    FailingFiles& files_;
    std::string content_;
    int writes_ = 0;
  };
};

}  // namespace ksv
