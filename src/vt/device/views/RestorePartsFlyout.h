#pragma once
// The "Restore Defaults" button of a function page whose confirmation lists the parts it can
// restore: a question, one check box a part (all unticked each time it opens) and "OK", enabled
// while at least one is ticked, which closes the flyout and hands the page the ticked parts; the
// page sends them in its own order.
#include "vt/device/views/Flyout.h"

#include <QToolButton>

#include <functional>
#include <vector>

class QCheckBox;
class QPushButton;

namespace Vt::Device::Views
{

class RestorePartsFlyout final : public Flyout
{
    Q_OBJECT

public:
    struct Part
    {
        const char* name; // the check box's object name
        QString text;
    };
    // Entry i: whether part i was ticked.
    using Restore = std::function<void(const std::vector<bool>& ticked)>;

    // The button and the flyout belong to owner; the owner puts the button in its header.
    RestorePartsFlyout(QWidget* owner, const QString& question, const std::vector<Part>& parts,
                       Restore restore);

    QToolButton* RestoreButton() const { return m_buttonRestore; }
    QCheckBox& PartBox(std::size_t part) const { return *m_boxes.at(part); }
    QPushButton& OkButton() const { return *m_buttonOk; }

    // Whether any of the boxes is ticked (a box in neither state counts as unticked).
    static bool OkButtonEnabled(const std::vector<Qt::CheckState>& states);

private:
    void OkButton_Click();

    QToolButton* m_buttonRestore;
    std::vector<QCheckBox*> m_boxes;
    QPushButton* m_buttonOk;
    Restore m_restore;
};

} // namespace Vt::Device::Views
