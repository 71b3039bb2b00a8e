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
  platform::Failure MakeFolder(const std::string&) override { return std::nullopt; }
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

// Shown or reused, the viewer takes the keyboard in its text, wherever the focus was.
TEST(InstructionViewerTest, TheViewerTakesTheFocusInItsTextWhenShownOrReused) {
  ui::HeadlessHost host;
  LockedFiles files;
  const std::string folder = "C:\\Kestrova\\";
  InstructionViewer viewer(host, files, folder);
  viewer.ShowInstructions("Setting up Kestrova", "The main screen");
  ASSERT_NE(viewer.Form(), nullptr);
  ui::Form& form = *viewer.Form();
  EXPECT_EQ(form.ActiveControl(), &form["Text1"]);
  form["Command1"].SetFocus();
  ASSERT_EQ(form.ActiveControl(), &form["Command1"]);
  viewer.ShowInstructions("What Kestrova Does", "");
  EXPECT_EQ(viewer.Form(), &form);
  EXPECT_EQ(form.ActiveControl(), &form["Text1"]);
}

}  // namespace
}  // namespace ksv
