/*
 * Keeps the two play options in an INI file under the user's config folder and provides the dialog
 * that edits them. ReadPlayOptions starts from PlayOptions' defaults and overrides each only with
 * an exact "true" or "false" text; WritePlayOptions stores them as those texts and syncs. The
 * dialog starts its boxes from CurrentPlayOptions, and every toggle runs Apply, which updates the
 * running options and writes the file, so there is no separate save; Close only accepts.
 */
#include "windows/options_window.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace korvu {

namespace {

constexpr const char* kColourShapesKey = "options/colourShapes";
constexpr const char* kCalmMotionKey = "options/calmMotion";

// A kept value is taken only when it is exactly true or false.
bool ReadFlag(const QSettings& settings, const char* key, bool fallback) {
  const QVariant value = settings.value(key);
  // A missing key gives an invalid QVariant, and anything that is not a string also falls back.
  if (value.typeId() != QMetaType::QString) return fallback;
  const QString text = value.toString();
  // Exact match only: "True" or "1" gives the fallback.
  if (text == "true") return true;
  if (text == "false") return false;
  return fallback;
}

}  // namespace

QString OptionsFilePath() {
  // Read on every call, so that the folder follows XDG_CONFIG_HOME as it is now.
  QString base = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
  // A relative XDG_CONFIG_HOME is ignored like an unset one; with XDG_CONFIG_HOME=/tmp/c the file
  // is /tmp/c/kor-vu/kor-vu.conf.
  if (base.isEmpty() || !QDir::isAbsolutePath(base)) base = QDir::homePath() + "/.config";
  return base + "/kor-vu/kor-vu.conf";
}

PlayOptions ReadPlayOptions() {
  const QSettings settings(OptionsFilePath(), QSettings::IniFormat);
  PlayOptions options;
  options.colourShapes = ReadFlag(settings, kColourShapesKey, options.colourShapes);
  options.calmMotion = ReadFlag(settings, kCalmMotionKey, options.calmMotion);
  return options;
}

void WritePlayOptions(const PlayOptions& options) {
  QSettings settings(OptionsFilePath(), QSettings::IniFormat);
  // Stored as the texts ReadFlag accepts, so a written value always reads back.
  settings.setValue(kColourShapesKey, options.colourShapes ? "true" : "false");
  settings.setValue(kCalmMotionKey, options.calmMotion ? "true" : "false");
  // sync writes to disk before returning rather than waiting for the QSettings to be destroyed.
  settings.sync();
}

OptionsWindow::OptionsWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_colourShapes(new QCheckBox("Colour shapes: each colour also has its own shape", this)),
      m_calmMotion(new QCheckBox("Calm motion: no fades, curtain or flying tiles", this)) {
  setWindowTitle("Options");
  setObjectName("options");
  // The game's look: black, white letters, the buttons' orange and brown.
  setStyleSheet(
      "QDialog#options { background: black; }"
      "QLabel { color: white; font: bold 13pt 'MS Sans Serif'; }"
      "QCheckBox { color: white; font: 10pt 'MS Sans Serif'; spacing: 8px; padding: 3px; }"
      "QCheckBox:focus { color: rgb(255, 210, 0); }"
      "QCheckBox::indicator { width: 14px; height: 14px; border: 2px solid rgb(255, 140, 0);"
      " border-radius: 3px; background: rgb(40, 20, 0); }"
      "QCheckBox::indicator:checked { background: rgb(255, 140, 0); }"
      "QPushButton { color: white; font: bold 10pt 'MS Sans Serif'; background: rgb(90, 45, 10);"
      " border: 2px solid rgb(255, 140, 0); border-radius: 8px; padding: 4px 22px; }"
      "QPushButton:focus { border-color: rgb(255, 210, 0); }");
  auto* title = new QLabel("Options", this);
  auto* close = new QPushButton("Close", this);
  close->setDefault(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(18, 14, 18, 14);
  layout->setSpacing(8);
  layout->addWidget(title);
  layout->addWidget(m_colourShapes);
  layout->addWidget(m_calmMotion);
  layout->addSpacing(6);
  layout->addWidget(close, 0, Qt::AlignRight);
  // The boxes are set before the toggled signals are connected, so the starting state does not run
  // Apply and rewrite the file.
  const PlayOptions& now = CurrentPlayOptions();
  m_colourShapes->setChecked(now.colourShapes);
  m_calmMotion->setChecked(now.calmMotion);
  connect(m_colourShapes, &QCheckBox::toggled, this, &OptionsWindow::Apply);
  connect(m_calmMotion, &QCheckBox::toggled, this, &OptionsWindow::Apply);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  m_colourShapes->setFocus();
  setFixedSize(sizeHint());
}

void OptionsWindow::Apply() {
  // Starts from the running options rather than the defaults, then overwrites the two this dialog
  // shows.
  PlayOptions options = CurrentPlayOptions();
  options.colourShapes = m_colourShapes->isChecked();
  options.calmMotion = m_calmMotion->isChecked();
  // The running options change first, then the file keeps them for later runs.
  SetPlayOptions(options);
  WritePlayOptions(options);
}

}  // namespace korvu
