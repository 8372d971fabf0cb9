// The profile selection and new-profile windows offscreen: the list under the mouse and the keys,
// the scroll bar, the questions of Delete Profile and Quit Game, Create! with a refused and a good
// name, and Load Profile handing the menu its state.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>

#include "platform/files.h"
#include "windows/profile_select_window.h"

namespace korvu {
namespace {

namespace fs = std::filesystem;

const QtPictures& Pictures() {
  static const QtPictures pictures;
  return pictures;
}

bool BarYellow(QColor c) {
  return c.red() == c.green() && c.red() >= 130 && c.blue() == 0;
}

class ProfileWindowsTest : public ::testing::Test {
 protected:
  ProfileWindowsTest() { hiScores.InitRankWords(); }

  // Profile files written by this program, one per name.
  void MakeProfiles(const std::vector<std::string>& names) {
    fs::create_directories(storage.ProfilesFolder());
    for (const auto& name : names) {
      profile.ProfileName = name + ".dat";
      ResetProfile(profile, [] { return 1234.0; });
      storage.SaveProfile(-1);
    }
    profile = Profile{};
    ASSERT_TRUE(reports.shown.empty());
  }
  // The selection window over the files as they are now, shown, its questions answered by
  // `answer` and its messages kept in `told` (or shown in real boxes when not `listen`).
  ProfileSelectWindow& Open(bool listen = true) {
    select = std::make_unique<ProfileSelect>(storage, profile, hiScores);
    window = std::make_unique<ProfileSelectWindow>(*select, storage, profile, Pictures());
    window->FreezeTimer();
    window->Ask = [this](const std::string& title, const std::string& text) {
      asked.push_back({title, text});
      return answer;
    };
    if (listen) {
      window->Tell = [this](const std::string& title, const std::string& text) {
        told.push_back({title, text});
      };
    }
    window->EndProgram = [this] { ++ended; };
    window->NewProfile().ShowMessage = [this](const CreateMessage& m) { messages.push_back(m); };
    window->show();
    return *window;
  }

  // A point inside list row i (0 to 4), in window pixels.
  static QPoint Row(int i) {
    return QPoint(60, static_cast<int>((ProfileSelectWindow::kListTop + 190 + 430 * i + 200) / 15));
  }
  static void Click(QWidget* on, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(on, button, {}, at);
    QTest::mouseRelease(on, button, {}, at);
  }
  void ClickButton(int index) {
    Click(window.get(), ProfileSelectWindow::ButtonRect(index).center().toPoint());
  }
  void Key(Qt::Key key) { QTest::keyClick(window.get(), key); }
  // Runs `inside` while the new-profile window is shown by New Profile; it is closed afterwards
  // should `inside` leave it open.
  void WithNewProfileWindow(const std::function<void(NewProfileWindow&)>& inside) {
    NewProfileWindow& np = window->NewProfile();
    bool ran = false;
    QTimer::singleShot(0, [&] {
      ran = true;
      inside(np);
      if (np.isVisible()) np.done(QDialog::Rejected);
    });
    ClickButton(0);
    EXPECT_TRUE(ran);
    EXPECT_FALSE(np.isVisible());
  }
  // Types into the name box, replacing its selection, and presses Enter or clicks Create!.
  static void Type(NewProfileWindow& np, const QString& text) {
    QTest::keyClicks(np.Text1(), text);
  }
  static void ClickNewProfileButton(NewProfileWindow& np, int index) {
    Click(&np, NewProfileWindow::ButtonRect(index).center().toPoint());
  }
  // Whether the list shows the yellow bar in row i.
  bool BarInRow(int i) {
    window->Tick();
    const QImage& list = window->PBox().image();
    int yellow = 0;
    for (int x = 0; x < list.width(); ++x) {
      if (BarYellow(list.pixelColor(x, static_cast<int>((150 + 430 * i + 200) / 15)))) ++yellow;
    }
    return yellow > list.width() / 2;
  }

  QTemporaryDir root;
  const fs::path folder = fs::path(root.path().toStdString()) / "game";
  Profile profile;
  HiScoreList hiScores;
  CollectedReports reports;
  TextStore store;
  Random noise{5};
  Storage storage{folder, profile, hiScores, reports, store, noise};
  std::unique_ptr<ProfileSelect> select;
  std::unique_ptr<ProfileSelectWindow> window;

  bool answer = false;
  std::vector<std::pair<std::string, std::string>> asked;
  std::vector<std::pair<std::string, std::string>> told;
  std::vector<CreateMessage> messages;
  int ended = 0;
};

// ---------------------------------------------------------------------------------------------
// The list

TEST_F(ProfileWindowsTest, WithoutProfilesKeysAndClicksDoNothing) {
  Open();
  EXPECT_TRUE(fs::is_directory(folder / "Profiles"));
  EXPECT_TRUE(fs::is_directory(folder / "BestFiles"));
  for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_A, Qt::Key_Delete})
    Key(key);
  Click(window.get(), Row(0));
  Click(window.get(), Row(3));
  ClickButton(1);  // Load Profile
  ClickButton(2);  // Delete Profile
  EXPECT_FALSE(select->CSel.has_value());
  EXPECT_TRUE(asked.empty());
  // Load Profile says why nothing happened.
  const std::pair<std::string, std::string> why{kNoProfileTitle, kNoProfileText};
  EXPECT_EQ(told, (std::vector<std::pair<std::string, std::string>>{why}));
  EXPECT_FALSE(window->Handoff().has_value());
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(window->SBar()->isVisible());
  EXPECT_EQ(window->windowTitle(), "Kor-Vu Profile Select");
  EXPECT_EQ(window->size(), QSize(473, 457));
}

TEST_F(ProfileWindowsTest, ClickingARowSelectsItAndARightClickClearsIt) {
  MakeProfiles({"Ann", "Bob", "Cat"});
  Open();
  Click(window.get(), Row(1));
  EXPECT_EQ(select->CSel, 1);
  EXPECT_TRUE(BarInRow(1));
  EXPECT_FALSE(BarInRow(0));
  Click(window.get(), Row(4));  // below the last name
  EXPECT_EQ(select->CSel, 2);
  EXPECT_TRUE(BarInRow(2));
  Click(window.get(), Row(0), Qt::RightButton);
  EXPECT_FALSE(select->CSel.has_value());
  EXPECT_FALSE(BarInRow(0));
  EXPECT_FALSE(BarInRow(2));
}

TEST_F(ProfileWindowsTest, FiveProfilesFitWithoutTheScrollBar) {
  MakeProfiles({"P1", "P2", "P3", "P4", "P5"});
  Open();
  EXPECT_FALSE(window->SBar()->isVisible());
}

TEST_F(ProfileWindowsTest, SixProfilesShowTheScrollBarWhichFollowsTheSelection) {
  MakeProfiles({"P1", "P2", "P3", "P4", "P5", "P6"});
  Open();
  QScrollBar* bar = window->SBar();
  ASSERT_TRUE(bar->isVisible());
  EXPECT_EQ(bar->minimum(), 0);
  EXPECT_EQ(bar->maximum(), 1);
  EXPECT_EQ(bar->value(), 0);
  EXPECT_EQ(bar->geometry(), QRect(267, 284, 17, 161));

  bar->setValue(1);
  EXPECT_EQ(select->ITDF, 1);
  Click(window.get(), Row(0));
  EXPECT_EQ(select->CSel, 1);

  Key(Qt::Key_Up);  // above the top row: the list scrolls back
  EXPECT_EQ(select->CSel, 0);
  EXPECT_EQ(select->ITDF, 0);
  EXPECT_EQ(bar->value(), 0);
  for (int i = 0; i < 5; ++i)
    Key(Qt::Key_Down);
  EXPECT_EQ(select->CSel, 5);
  EXPECT_EQ(select->ITDF, 1);
  EXPECT_EQ(bar->value(), 1);
  EXPECT_TRUE(BarInRow(4));
  Key(Qt::Key_Down);  // on the last name
  EXPECT_EQ(select->CSel, 5);
  Key(Qt::Key_Escape);  // keys other than the arrows leave the window and the selection alone
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(select->CSel, 5);
}

// Enter and a double click on a name load it, as Load Profile does.
TEST_F(ProfileWindowsTest, EnterAndADoubleClickLoadTheSelectedProfile) {
  MakeProfiles({"Ann", "Bob", "Cat"});
  const std::function<void()> ways[] = {
      [&] {
        Click(window.get(), Row(2));
        Key(Qt::Key_Up);
        Key(Qt::Key_Return);
      },
      [&] { QTest::mouseDClick(window.get(), Qt::LeftButton, {}, Row(1)); },
  };
  for (const auto& load : ways) {
    Open();
    load();
    ASSERT_TRUE(window->Handoff().has_value());
    EXPECT_EQ(window->Handoff()->Label1, "Bob");
    EXPECT_EQ(profile.ProfileName, "Bob.dat");
    EXPECT_FALSE(window->isVisible());
    storage.UnlockProfile();
  }
  // Enter without a selection loads nothing and says why.
  Open();
  Click(window.get(), Row(0), Qt::RightButton);
  Key(Qt::Key_Enter);
  EXPECT_FALSE(window->Handoff().has_value());
  EXPECT_EQ(told.size(), 1u);
}

// The list opens on the profile loaded last, scrolled to it; the name is kept in a file of its
// own, and whatever that file holds only ever selects a name of the list.
TEST_F(ProfileWindowsTest, TheListOpensOnTheProfileLoadedLast) {
  MakeProfiles({"Ann", "Bob", "Cat", "Dan", "Eve", "Fay", "Gus"});
  const auto profileBytes = [&] { return ReadWholeFile(folder / "Profiles" / "Fay.dat"); };
  const std::string before = profileBytes();
  Open();
  EXPECT_FALSE(select->CSel.has_value()) << "nothing loaded yet";
  for (int i = 0; i < 6; ++i)
    Key(Qt::Key_Down);
  Key(Qt::Key_Return);
  ASSERT_TRUE(window->Handoff().has_value());
  storage.UnlockProfile();
  EXPECT_EQ(ReadWholeFile(folder / kLastProfileFile), "Fay.dat\n");
  EXPECT_EQ(profileBytes(), before);

  Open();
  EXPECT_EQ(select->CSel, 5);
  EXPECT_EQ(select->ITDF, 1);
  EXPECT_EQ(window->SBar()->value(), 1);
  EXPECT_TRUE(BarInRow(4));

  const std::string hostile[] = {"Nobody.dat\n",         "../Profiles/Fay.dat",       "Fay", "",
                                 std::string(4000, 'F'), std::string("Fay.dat\0x", 9)};
  for (const std::string& text : hostile) {
    WriteFileSafely(folder / kLastProfileFile, text);
    Open();
    EXPECT_FALSE(select->CSel.has_value()) << text.substr(0, 20);
    EXPECT_EQ(select->ITDF, 0);
  }
}

// A name of fifteen wide letters is printed whole inside the list's border.
TEST_F(ProfileWindowsTest, ALongNameOfWideLettersIsNotClipped) {
  MakeProfiles({"WWWWWWWWWWWWWWW"});
  Open();
  window->Tick();
  const QImage& list = window->PBox().image();
  int first = list.width(), last = -1;
  for (int y = 190 / 15; y < (190 + 400) / 15; ++y) {
    for (int x = 0; x < list.width(); ++x) {
      const QColor c = list.pixelColor(x, y);
      if (c.red() > 200 && c.green() > 200 && c.blue() > 200) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
    }
  }
  EXPECT_LE(first, 280 / 15 + 2);
  EXPECT_GT(last, list.width() / 2) << "printed large enough to read";
  EXPECT_LT(last, list.width() - 8) << "ends inside the border";
  if (const char* dir = std::getenv("KORVU_SCREENS")) {
    window->Snapshot().save(QString(dir) + "/profile_long_name.png");
  }
}

// ---------------------------------------------------------------------------------------------
// Delete Profile and Quit Game

// The real question box: No is its default button, so Enter keeps the profile.
TEST_F(ProfileWindowsTest, TheDeleteQuestionDefaultsToNo) {
  MakeProfiles({"Ann"});
  select = std::make_unique<ProfileSelect>(storage, profile, hiScores);
  window = std::make_unique<ProfileSelectWindow>(*select, storage, profile, Pictures());
  window->FreezeTimer();
  window->show();
  Click(window.get(), Row(0));
  bool seen = false;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    seen = true;
    EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(QMessageBox::No));
    QTest::keyClick(box, Qt::Key_Return);
  });
  ClickButton(2);
  EXPECT_TRUE(seen);
  EXPECT_TRUE(fs::exists(folder / "Profiles" / "Ann.dat"));
  EXPECT_EQ(select->CSel, 0);
}

TEST_F(ProfileWindowsTest, DeleteAsksWithTheNameAndOnlyYesDeletes) {
  MakeProfiles({"Ann", "Bob"});
  Open();
  Click(window.get(), Row(1));
  answer = false;
  Key(Qt::Key_Delete);
  const std::pair<std::string, std::string> question{
      "Delete?", "Do you really want to delete the profile ''Bob'' ?"};
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], question);
  EXPECT_TRUE(fs::exists(folder / "Profiles" / "Bob.dat"));
  EXPECT_EQ(select->CSel, 1);

  answer = true;
  ClickButton(2);
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[1], question);
  EXPECT_FALSE(fs::exists(folder / "Profiles" / "Bob.dat"));
  EXPECT_EQ(select->File1, std::vector<std::string>{"Ann.dat"});
  EXPECT_FALSE(select->CSel.has_value());
}

TEST_F(ProfileWindowsTest, QuitGameAsksAndEndsTheProgramOnlyOnYes) {
  Open();
  const std::pair<std::string, std::string> question{"Quit?",
                                                     "Are you sure you want to quit Kor-Vu?"};
  answer = false;
  ClickButton(3);
  EXPECT_EQ(ended, 0);
  answer = true;
  ClickButton(3);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(asked, (std::vector<std::pair<std::string, std::string>>{question, question}));
}

TEST_F(ProfileWindowsTest, AButtonActsOnlyWhenReleasedOverIt) {
  Open();
  const QPoint quit = ProfileSelectWindow::ButtonRect(3).center().toPoint();
  QTest::mousePress(window.get(), Qt::LeftButton, {}, quit);
  QTest::mouseMove(window.get(), Row(0));
  QTest::mouseRelease(window.get(), Qt::LeftButton, {}, Row(0));
  EXPECT_TRUE(asked.empty());
}

// ---------------------------------------------------------------------------------------------
// The new-profile window

TEST_F(ProfileWindowsTest, NewProfileShowsTheNameBoxWithItsWholeTextSelected) {
  Open();
  WithNewProfileWindow([](NewProfileWindow& np) {
    EXPECT_TRUE(np.isVisible());
    EXPECT_EQ(np.size(), QSize(323, 136));
    EXPECT_EQ(np.Text1()->text(), "New Profile");
    EXPECT_EQ(np.Text1()->selectedText(), "New Profile");
    EXPECT_EQ(np.focusWidget(), np.Text1());
    EXPECT_EQ(np.Text1()->geometry(), QRect(144, 48, 169, 25));
    Type(np, "ABCDEFGHIJKLMNOPQ");  // typing replaces the name; the 16th character is refused
    EXPECT_EQ(np.Text1()->text(), "ABCDEFGHIJKLMNO");
    ClickNewProfileButton(np, 1);  // Cancel
    EXPECT_FALSE(np.isVisible());
  });
  // The name stays and is selected again at the next showing; Cancel created nothing.
  WithNewProfileWindow([](NewProfileWindow& np) {
    EXPECT_EQ(np.Text1()->selectedText(), "ABCDEFGHIJKLMNO");
    ClickNewProfileButton(np, 1);
  });
  EXPECT_TRUE(select->File1.empty());
  EXPECT_TRUE(fs::is_empty(folder / "Profiles"));
  EXPECT_TRUE(messages.empty());
}

TEST_F(ProfileWindowsTest, TheNewProfileWindowOpensCentredOnTheScreenEveryTime) {
  Open();
  const QPointF middle = QRectF(window->screen()->availableGeometry()).center();
  const auto offCentre = [&](const QWidget& w) {
    return (QRectF(w.frameGeometry()).center() - middle).manhattanLength();
  };
  WithNewProfileWindow([&](NewProfileWindow& np) {
    EXPECT_LE(offCentre(np), 1);
    ClickNewProfileButton(np, 1);
  });
  // The selection window moved away from the middle: the new-profile window still opens there.
  window->move(5, 5);
  WithNewProfileWindow([&](NewProfileWindow& np) {
    EXPECT_LE(offCentre(np), 1);
    ClickNewProfileButton(np, 1);
  });
}

TEST_F(ProfileWindowsTest, ARefusedNameShowsWhyAndKeepsTheWindowOpen) {
  MakeProfiles({"tiger"});
  Open();
  WithNewProfileWindow([&](NewProfileWindow& np) {
    Type(np, "Tiger");
    QTest::keyClick(np.Text1(), Qt::Key_Return);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "A Profile with that name already exists");
    EXPECT_EQ(messages[0].title, "Cannot create new profile");
    EXPECT_FALSE(messages[0].critical);
    EXPECT_TRUE(np.isVisible());

    ClickNewProfileButton(np, 0);  // Create! with the same name
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_TRUE(np.isVisible());

    np.Text1()->setText("   ");  // all blanks: nothing at all
    ClickNewProfileButton(np, 0);
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_TRUE(np.isVisible());
    EXPECT_EQ(np.Text1()->text(), "");
    ClickNewProfileButton(np, 1);
  });
  EXPECT_EQ(select->File1, std::vector<std::string>{"tiger.dat"});
}

TEST_F(ProfileWindowsTest, CreateAddsTheTrimmedNameToTheListInSortedOrder) {
  MakeProfiles({"alpha", "delta", "echo", "fox", "golf"});
  Open();
  EXPECT_FALSE(window->SBar()->isVisible());
  WithNewProfileWindow([](NewProfileWindow& np) {
    Type(np, "  Charlie B ");
    QTest::keyClick(np.Text1(), Qt::Key_Return);
    EXPECT_FALSE(np.isVisible());
    EXPECT_EQ(np.Text1()->text(), "Charlie B");
  });
  EXPECT_EQ(select->File1, (std::vector<std::string>{"alpha.dat", "Charlie B.dat", "delta.dat",
                                                     "echo.dat", "fox.dat", "golf.dat"}));
  EXPECT_TRUE(fs::exists(folder / "Profiles" / "Charlie B.dat"));
  EXPECT_FALSE(fs::exists(folder / "HSList.dat"));
  EXPECT_TRUE(messages.empty());
  // The new profile is in memory but not made active: the window is still up.
  EXPECT_EQ(profile.ProfileName, "Charlie B.dat");
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(window->SBar()->isVisible());
  EXPECT_EQ(window->SBar()->maximum(), 1);
  // The new name is selected, ready for Load Profile.
  EXPECT_EQ(select->CSel, 1);
  EXPECT_TRUE(BarInRow(1));
}

// ---------------------------------------------------------------------------------------------
// Load Profile

TEST_F(ProfileWindowsTest, LoadProfileHidesTheWindowAndHandsTheMenuItsState) {
  MakeProfiles({"Ann", "Zoe"});
  select = std::make_unique<ProfileSelect>(storage, profile, hiScores);
  window = std::make_unique<ProfileSelectWindow>(*select, storage, profile, Pictures());
  window->FreezeTimer();
  window->Tell = [this](const std::string& title, const std::string& text) {
    told.push_back({title, text});
  };
  bool ran = false;
  QTimer::singleShot(0, [&] {
    ran = true;
    EXPECT_TRUE(window->isVisible());
    ClickButton(1);  // no selection yet: nothing but a word on why
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(told.size(), 1u);
    Click(window.get(), Row(1));
    ClickButton(1);
    EXPECT_FALSE(window->isVisible());
    if (window->isVisible()) window->done(QDialog::Rejected);
  });
  const std::optional<MenuHandoff> handoff = window->Exec();
  EXPECT_TRUE(ran);
  ASSERT_TRUE(handoff.has_value());
  EXPECT_EQ(handoff->Label1, "Zoe");
  EXPECT_EQ(handoff->F1Prog, 7);
  EXPECT_EQ(handoff->LightName, 1);
  EXPECT_EQ(handoff->dF1Prog, 1);
  EXPECT_EQ(handoff->SwitchPane, 0);
  EXPECT_EQ(profile.ProfileName, "Zoe.dat");
  EXPECT_EQ(profile.ProfileId, 1234);
  // The selection stays for the next showing.
  EXPECT_EQ(select->CSel, 1);
}

// A profile another running copy has open: a message box says so, and the window stays with
// the profile untouched.
TEST_F(ProfileWindowsTest, LoadProfileOfAProfileOpenElsewhereShowsWhyAndStays) {
  MakeProfiles({"Ann"});
  Profile otherProfile;
  HiScoreList otherList;
  CollectedReports otherReports;
  TextStore otherStore;
  Random otherNoise{6};
  Storage other(folder, otherProfile, otherList, otherReports, otherStore, otherNoise);
  ASSERT_EQ(other.LockProfile("Ann.dat"), Storage::ProfileLock::Held);

  Open(false);
  Click(window.get(), Row(0));
  QString title, text;
  QImage shown;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    title = box->windowTitle();
    text = box->text();
    shown = box->grab().toImage();
    if (const char* where = std::getenv("KORVU_BOX_SHOT")) shown.save(where);
    box->done(QMessageBox::Ok);
  });
  ClickButton(1);
  EXPECT_EQ(title.toStdString(), "Profile in use");
  EXPECT_EQ(text.toStdString(), "This profile is open in another copy of Kor-Vu.");
  // The box was drawn: its text shows in more than one colour.
  ASSERT_FALSE(shown.isNull());
  std::set<QRgb> colours;
  for (int y = 0; y < shown.height(); y += 2) {
    for (int x = 0; x < shown.width(); x += 2)
      colours.insert(shown.pixel(x, y));
  }
  EXPECT_GT(colours.size(), 2u);
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(window->Handoff().has_value());
  EXPECT_EQ(profile.ProfileName, "");
  EXPECT_TRUE(asked.empty());
}

// ---------------------------------------------------------------------------------------------
// What the windows look like

TEST_F(ProfileWindowsTest, TheWindowsShowTheirListTitleAndButtons) {
  MakeProfiles({"Ann", "Bob", "Cat", "Dan", "Eve", "Fay", "Gus"});
  Open();
  Click(window.get(), Row(2));
  for (int i = 0; i < 40; ++i)
    window->Tick();
  const QImage shot = window->Snapshot();
  const QImage list = window->PBox().image();
  EXPECT_EQ(shot.pixelColor(2, 2), QColor(0, 0, 50));
  // The list area lies at its place with its border.
  EXPECT_EQ(shot.pixelColor(24 + 120, 284), QColor(0, 0, 255));
  EXPECT_EQ(shot.pixelColor(24 + 120, 284 + 40), list.pixelColor(120, 40));
  // The cut top-left corner shows the window's colour.
  EXPECT_EQ(list.pixelColor(1, 1), QColor(0, 0, 50));

  NewProfileWindow& np = window->NewProfile();
  np.HighlightText();
  const QImage small = np.Snapshot();
  EXPECT_EQ(small.pixelColor(1, 60), QColor(255, 0, 0));
  EXPECT_EQ(small.pixelColor(4, 60), QColor(64, 0, 0));

  if (const char* dir = std::getenv("KORVU_SCREENS")) {
    shot.save(QString(dir) + "/profile_select.png");
    small.save(QString(dir) + "/new_profile.png");
  }
}

}  // namespace
}  // namespace korvu

namespace korvu::test {
namespace {

// Tab walks from the list to the four buttons, Enter presses the framed one, Escape takes the
// keys back to the list; Escape in the new-profile window is its Cancel.
TEST_F(ProfileWindowsTest, TheKeysReachTheButtons) {
  MakeProfiles({"Ann", "Bob"});
  Open();
  Key(Qt::Key_Backtab);  // from the list round to Quit
  Key(Qt::Key_Return);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].first, "Quit?");
  EXPECT_EQ(ended, 0);  // answered No

  Key(Qt::Key_Escape);  // back to the list, where Enter loads
  Key(Qt::Key_Tab);
  Key(Qt::Key_Tab);
  Key(Qt::Key_Left);  // New Profile
  NewProfileWindow& np = window->NewProfile();
  bool ran = false;
  QTimer::singleShot(0, [&] {
    ran = true;
    EXPECT_TRUE(np.isVisible());
    QTest::keyClick(np.Text1(), Qt::Key_Escape);
    EXPECT_FALSE(np.isVisible());
    if (np.isVisible()) np.done(QDialog::Rejected);
  });
  Key(Qt::Key_Space);
  EXPECT_TRUE(ran);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(asked.size(), 1u);
}

}  // namespace
}  // namespace korvu::test
