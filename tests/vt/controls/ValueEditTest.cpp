#include "vt/controls/ValueEdit.h"

#include "support/Grab.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace Vt::Controls
{
namespace
{

using TestSupport::GrabAt;

const ValueEdit::Colours cColours{QColor(0x20, 0x22, 0x26), QColor(0xF0, 0xF0, 0xF0),
                                  QColor(0x60, 0x60, 0x60), QColor(0x30, 0x90, 0xF0),
                                  QColor(0x70, 0x70, 0x70)};

// Its frame, fill and text are painted from the colours it is given, and the frame takes the
// accent while the box has the focus, as the typed value's box always looked.
TEST(ValueEditTest, FrameFillAndTextFollowTheColoursAndTheFocus)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new ValueEdit;
    auto* other = new ValueEdit;
    edit->SetColours(cColours);
    other->SetColours(cColours);
    edit->setText(QStringLiteral("-12.0"));
    edit->setFixedWidth(60);
    layout->addWidget(edit);
    layout->addWidget(other);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    QApplication::processEvents();

    for (const qreal scale : {1.0, 2.0})
    {
        const QImage idle = GrabAt(*edit, scale);
        const int middle = idle.height() / 2;
        const int edge = static_cast<int>(scale / 2); // inside the frame's line at either scale
        EXPECT_EQ(idle.pixelColor(edge, middle), cColours.border) << scale;
        EXPECT_EQ(idle.pixelColor(static_cast<int>(4 * scale), static_cast<int>(3 * scale)),
                  cColours.background)
            << scale;
        bool hasText = false;
        for (int x = 0; x < idle.width() && !hasText; ++x)
            hasText = idle.pixelColor(x, middle).lightness() > 200;
        EXPECT_TRUE(hasText) << "the value is drawn in the text colour at " << scale;

        edit->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(GrabAt(*edit, scale).pixelColor(edge, middle), cColours.accent) << scale;
        other->setFocus();
        QApplication::processEvents();
    }
    EXPECT_EQ(edit->sizeHint().height(), other->sizeHint().height());
}

} // namespace
} // namespace Vt::Controls
