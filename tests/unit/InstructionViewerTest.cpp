#include <gtest/gtest.h>

#include <string>

#include "help/InstructionViewer.h"
#include "ui/CenterForm.h"
#include "ui/HeadlessHost.h"
#include "ui/PlaceBeside.h"
#include "ui/Specs.h"

namespace ksv {
namespace {

// An instruction file that is there but cannot be read, as a locked file is; or, given a size,
// one that holds that many bytes.
class LockedFiles final : public platform::Files {
 public:
  std::uint64_t size = 0;
  std::uint64_t limit = 0;  // of the last read

  bool Exists(const std::string&) override { return true; }
  platform::ReadResult ReadAll(const std::string&, std::uint64_t) override { return {}; }
  platform::ReadResult ReadAnsiText(const std::string&, std::uint64_t bound) override {
    limit = bound;
    if (size > bound) return platform::TooLarge(bound);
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

// A file larger than any guide is not read: the viewer says so in place of the text.
TEST(InstructionViewerTest, AFileTooLargeToBeTheGuideIsSaidSoInPlaceOfTheText) {
  ui::HeadlessHost host;
  LockedFiles files;
  files.size = platform::kGuideReadLimit + 1;
  const std::string folder = "C:\\Kestrova\\";
  InstructionViewer viewer(host, files, folder);
  viewer.ShowInstructions("What Kestrova Does", "");
  ASSERT_NE(viewer.Form(), nullptr);
  EXPECT_EQ((*viewer.Form())["Text1"].Text(),
            "The instruction file C:\\Kestrova\\KSV.txt is too large to be the guide (more than 4 "
            "MB): no instructions are shown.");
  EXPECT_EQ(files.limit, platform::kGuideReadLimit);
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

// Opened to explain a form, the viewer opens beside it; opened from a menu, in the middle of the
// screen. Reused, it stays where it is.
TEST(InstructionViewerTest, TheViewerOpensBesideTheFormItExplains) {
  ui::HeadlessHost host;
  host.SetScreenSize({28800, 16200});
  LockedFiles files;
  const std::string folder = "C:\\Kestrova\\";
  ui::Form explained(host, ui::FixedWindow("CommissionForm", "Fees", {4935, 2670}), {});
  explained.Load();
  ui::CenterForm(explained);
  explained.Show();
  InstructionViewer viewer(host, files, folder);

  viewer.ShowInstructions("1) Stock trade flat fee - ", "The Commission", &explained);
  ASSERT_NE(viewer.Form(), nullptr);
  ui::Form& form = *viewer.Form();
  EXPECT_EQ(form.Left(), explained.Left() + explained.Width() + ui::kBesideGap);
  EXPECT_EQ(form.Top(), explained.Top());

  viewer.ShowInstructions("What Kestrova Does", "");
  EXPECT_EQ(form.Left(), explained.Left() + explained.Width() + ui::kBesideGap);
  form["Command1"].UserClick();
  ASSERT_EQ(viewer.Form(), nullptr);

  viewer.ShowInstructions("What Kestrova Does", "");
  ASSERT_NE(viewer.Form(), nullptr);
  EXPECT_EQ(viewer.Form()->Left(), (28800 - 7800) / 2);
  EXPECT_EQ(viewer.Form()->Top(), (16200 - 5940) / 2);
}

}  // namespace
}  // namespace ksv
