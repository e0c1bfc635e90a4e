// Each control drawn at 100 % and 200 % over the dark theme: pictures differ where the
// state differs, and with TC_GRAB_DIR set they are kept for a look.
#include "vt/controls/Dial.h"
#include "vt/controls/Theme.h"

#include "Grab.h"

#include <QHBoxLayout>

#include <gtest/gtest.h>

namespace Vt::Controls {
namespace {

using Testing::GrabAt;

class GalleryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_frame.setPalette(Theme::Application().Palette());
        m_frame.setAutoFillBackground(true);
    }

    QWidget m_frame;
};

TEST_F(GalleryTest, Dials)
{
    auto* layout = new QHBoxLayout(&m_frame);
    const double angles[] = {45.0, 120.0, 180.0, 315.0};
    const char* brushes[] = {"brushDialBlue", "brushDialOrange", "brushDialGreen", "brushDialWhite"};
    Dial* dials[4];
    for (int i = 0; i < 4; ++i) {
        dials[i] = new Dial(&m_frame);
        dials[i]->SetForeground(Theme::Application().Brush(QString::fromLatin1(brushes[i])));
        dials[i]->SetValue(angles[i]);
        layout->addWidget(dials[i]);
    }
    auto* small = new Dial(&m_frame);
    small->SetDiameter(28);
    small->SetValue(250.0);
    layout->addWidget(small);
    auto* disabled = new Dial(&m_frame);
    disabled->SetValue(200.0);
    disabled->setEnabled(false);
    layout->addWidget(disabled);
    m_frame.adjustSize();

    const QImage at100 = GrabAt(m_frame, 1.0, QStringLiteral("dials"));
    const QImage at200 = GrabAt(m_frame, 2.0, QStringLiteral("dials"));
    EXPECT_EQ(at200.size(), at100.size() * 2);
    const QImage minimum = GrabAt(*dials[0], 1.0);
    dials[0]->SetValue(315.0);
    EXPECT_NE(GrabAt(*dials[0], 1.0), minimum) << "the value shows on the knob";
}

} // namespace
} // namespace Vt::Controls
