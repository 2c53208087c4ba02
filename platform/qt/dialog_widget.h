// Private to the layer: the Qt dialog behind a CDialog. It forwards what the user does (button
// clicks, Escape, the close box, paint, the system menu keys) to its CDialog.
#pragma once

#include <QDialog>

class CDialog;
struct DialogTemplate;

class DialogWidget : public QDialog {
  Q_OBJECT

 public:
  DialogWidget(CDialog& owner, const DialogTemplate& dialogTemplate, QWidget* parent);

  void reject() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void OpenSystemMenu(const QPoint& globalPos);

  CDialog& m_owner;
};
