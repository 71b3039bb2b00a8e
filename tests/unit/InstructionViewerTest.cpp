#include <gtest/gtest.h>

#include <string>

#include "help/InstructionViewer.h"
#include "ui/HeadlessHost.h"

namespace ksv {
namespace {

// An instruction file that is there but cannot be read, as a locked file is.
class LockedFiles final : public platform::Files {
 public:
  bool Exists(const std::string&) override { return true; }
  platform::ReadResult ReadAll(const std::string&) override { return {}; }
  platform::ReadResult ReadAnsiText(const std::string&) override {
    return {false, {}, "The process cannot access the file."};
  }
  std::unique_ptr<platform::FileWriter> BeginReplace(const std::string&, std::string&) override {
    return nullptr;
  }
};

TEST(InstructionViewerTest, AFileThatCannotBeReadIsSaidSoInPlaceOfTheText) {
  ui::HeadlessHost host;
  LockedFiles files;
  const std::string folder = "C:\\Kestrova\\";
  InstructionViewer viewer(host, files, folder);
  viewer.ShowInstructions("Setting up Kestrova", "The main screen");
  ASSERT_NE(viewer.Form(), nullptr);
  EXPECT_EQ((*viewer.Form())["Text1"].Text(),
            "The instruction file C:\\Kestrova\\KSV.txt could not be read: The process cannot "
            "access the file.");
  EXPECT_TRUE(host.Messages().empty());
}

}  // namespace
}  // namespace ksv
