/*
 * Builds a checklist flyout and reports its ticks as a list of flags. The constructor makes one
 * box for each part in the order given, and m_boxes keeps that order, which is what ties a flag to
 * its part. A state change in a box recomputes the OK button from the whole list; a click on OK
 * reads the boxes afresh, closes the flyout and calls the page back.
 */
#include "vt/device/views/RestorePartsFlyout.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace Vt::Device::Views
{

RestorePartsFlyout::RestorePartsFlyout(QWidget* owner, const QString& question,
                                       const std::vector<Part>& parts, Restore restore)
    : Flyout(owner), m_buttonRestore(new QToolButton(owner)), m_restore(std::move(restore))
{
    m_buttonRestore->setObjectName(QStringLiteral("buttonRestore"));
    m_buttonRestore->setText(QStringLiteral("Restore Defaults"));
    m_buttonRestore->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(8);
    auto* text = new QLabel(question, this);
    text->setObjectName(QStringLiteral("flyoutText"));
    layout->addWidget(text);
    for (const Part& part : parts)
    {
        auto* box = new QCheckBox(part.text, this);
        box->setObjectName(QString::fromLatin1(part.name));
        layout->addWidget(box);
        m_boxes.push_back(box);
    }
    m_buttonOk = new QPushButton(QStringLiteral("OK"), this);
    m_buttonOk->setObjectName(QStringLiteral("okButton"));
    // Needed at the start: clearing boxes that are already clear emits no stateChanged, so nothing
    // else would disable the button before the first tick.
    m_buttonOk->setEnabled(false);
    layout->addWidget(m_buttonOk, 0, Qt::AlignRight);

    connect(m_buttonRestore, &QToolButton::clicked, this, [this] { ShowAt(*m_buttonRestore); });
    connect(this, &Flyout::Opening, this,
            [this]
            {
                for (QCheckBox* box : m_boxes)
                    box->setCheckState(Qt::Unchecked);
            });
    for (QCheckBox* box : m_boxes)
        connect(box, &QCheckBox::stateChanged, this,
                [this]
                {
                    // The whole list is read again because the box that changed cannot tell
                    // whether another is still ticked: with two ticked, clearing one must leave OK
                    // enabled.
                    std::vector<Qt::CheckState> states;
                    for (const QCheckBox* b : m_boxes)
                        states.push_back(b->checkState());
                    m_buttonOk->setEnabled(OkButtonEnabled(states));
                });
    connect(m_buttonOk, &QPushButton::clicked, this, &RestorePartsFlyout::OkButton_Click);
}

bool RestorePartsFlyout::OkButtonEnabled(const std::vector<Qt::CheckState>& states)
{
    // An empty list gives false, as any_of finds nothing in it.
    return std::any_of(states.begin(), states.end(), [](Qt::CheckState s) { return s == Qt::Checked; });
}

void RestorePartsFlyout::OkButton_Click()
{
    // With three parts and the first and last ticked, this becomes {true, false, true}.
    std::vector<bool> ticked;
    for (const QCheckBox* box : m_boxes)
        ticked.push_back(box->checkState() == Qt::Checked);
    // Applies the button's rule once more, so the page is not called with nothing to restore.
    if (std::none_of(ticked.begin(), ticked.end(), [](bool t) { return t; }))
        return;
    Hide();
    if (m_restore)
        m_restore(ticked);
}

} // namespace Vt::Device::Views
