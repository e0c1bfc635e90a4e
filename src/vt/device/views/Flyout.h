#pragma once
// A small pop-up attached to a button: a confirmation that opens next to its anchor and closes
// when the user clicks elsewhere, presses Escape, or the owner hides it. Owned by the view
// that holds it.
#include <QFrame>

class QCheckBox;
class QPushButton;

namespace Vt::Device::Views
{

class Flyout : public QFrame
{
    Q_OBJECT

public:
    explicit Flyout(QWidget* owner);

    // Raises Opening, then shows the flyout below the anchor (above it when there is no room).
    void ShowAt(QWidget& anchor);
    void Hide() { hide(); }
    bool IsOpen() const { return isVisible(); }

    // Fills the flyout with a question, a confirmation check box when checkText is not empty,
    // and the button that confirms. Call once.
    void SetConfirmation(const QString& text, const QString& checkText, const QString& buttonText);
    // Null until SetConfirmation made them (the check box only with a checkText).
    QCheckBox* CheckBox() const { return m_checkBox; }
    QPushButton* Button() const { return m_button; }

signals:
    // Before the flyout is shown, so the owner can reset what it shows.
    void Opening();
    // After it closed, whatever closed it.
    void Closed();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    QCheckBox* m_checkBox = nullptr;
    QPushButton* m_button = nullptr;
};

} // namespace Vt::Device::Views
