// The player's options: where they are kept (per user, with QSettings in the user's config
// folder, never in the profile files) and the small window that changes them.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QString>

#include "platform/play_options.h"

namespace korvu {

// $XDG_CONFIG_HOME/kor-vu/kor-vu.conf, or ~/.config/kor-vu/kor-vu.conf without it.
QString OptionsFilePath();
// The options kept in that file; a missing file, key or a value other than true or false gives
// the option's default.
PlayOptions ReadPlayOptions();
void WritePlayOptions(const PlayOptions& options);

// "Options": a check box per option, each applied and kept as soon as it is ticked; Close,
// Enter or Escape close the window.
class OptionsWindow : public QDialog {
  Q_OBJECT

 public:
  explicit OptionsWindow(QWidget* parent = nullptr);

  QCheckBox* ColourShapes() { return m_colourShapes; }
  QCheckBox* CalmMotion() { return m_calmMotion; }

 private:
  void Apply();

  QCheckBox* m_colourShapes;
  QCheckBox* m_calmMotion;
};

}  // namespace korvu
