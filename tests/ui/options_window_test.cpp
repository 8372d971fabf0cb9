// The options: kept per user in $XDG_CONFIG_HOME/kor-vu, restored by the next start, hostile
// values read as the defaults, and changed by the options window's check boxes.
#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <fstream>

#include "support/temp_folder.h"
#include "windows/options_window.h"

namespace korvu::test {
namespace {

class OptionsTest : public ::testing::Test {
 protected:
  OptionsTest() {
    m_oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config.path().string()));
  }
  ~OptionsTest() override {
    qputenv("XDG_CONFIG_HOME", m_oldConfig);
    SetPlayOptions({});
  }
  std::string File() const { return (config.path() / "kor-vu" / "kor-vu.conf").string(); }

  TempFolder config;
  QByteArray m_oldConfig;
};

TEST_F(OptionsTest, TheWindowsChoicesAreKeptAndReadBackByTheNextStart) {
  EXPECT_EQ(OptionsFilePath().toStdString(), File());
  EXPECT_EQ(ReadPlayOptions(), PlayOptions{});  // nothing kept yet: the game as it always was
  {
    OptionsWindow window;
    EXPECT_FALSE(window.ColourShapes()->isChecked());
    EXPECT_FALSE(window.CalmMotion()->isChecked());
    window.CalmMotion()->click();
    EXPECT_TRUE(CurrentPlayOptions().calmMotion);  // applied at once
  }
  ASSERT_TRUE(QFile::exists(QString::fromStdString(File())));
  // A start-up of its own: the process's options back to the defaults, then read from the file.
  SetPlayOptions({});
  EXPECT_EQ(ReadPlayOptions(), (PlayOptions{.colourShapes = false, .calmMotion = true}));
  SetPlayOptions(ReadPlayOptions());
  OptionsWindow again;
  EXPECT_TRUE(again.CalmMotion()->isChecked());
  again.ColourShapes()->click();
  again.CalmMotion()->click();
  EXPECT_EQ(ReadPlayOptions(), (PlayOptions{.colourShapes = true, .calmMotion = false}));
}

TEST_F(OptionsTest, ValuesOtherThanTrueOrFalseReadAsTheDefaults) {
  std::filesystem::create_directories(config.path() / "kor-vu");
  for (const char* text : {"[options]\ncolourShapes=yes\ncalmMotion=1\n",
                           "[options]\ncolourShapes=@Invalid()\ncalmMotion=\"true \"\n",
                           "\xff\xfe[opt\0ions]\ncalmMotion=tru\n"}) {
    SCOPED_TRACE(text);
    std::ofstream(File(), std::ios::binary) << text;
    EXPECT_EQ(ReadPlayOptions(), PlayOptions{});
  }
  std::ofstream(File(), std::ios::binary) << "[options]\ncolourShapes=true\ncalmMotion=false\n";
  EXPECT_EQ(ReadPlayOptions(), (PlayOptions{.colourShapes = true, .calmMotion = false}));
}

}  // namespace
}  // namespace korvu::test
