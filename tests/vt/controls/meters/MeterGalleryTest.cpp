// The meters drawn at 100 % and 200 % over the dark theme; with TC_GRAB_DIR set the pictures
// are kept for a look.
#include "../Grab.h"
#include "vt/controls/LedBar.h"
#include "vt/controls/OnOffIndicator.h"
#include "vt/controls/Theme.h"
#include "vt/controls/meters/ArcMeter.h"
#include "vt/controls/meters/BarMeter.h"
#include "vt/controls/meters/DualBarMeter.h"

#include <QHBoxLayout>
#include <gtest/gtest.h>

namespace Vt::Controls
{
namespace
{

using Testing::GrabAt;

class MeterGalleryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_frame.setPalette(Theme::Application().Palette());
        m_frame.setAutoFillBackground(true);
        m_layout = new QHBoxLayout(&m_frame);
        m_layout->setSpacing(16);
    }

    template <typename T> T* Add()
    {
        auto* meter = new T(&m_frame);
        m_layout->addWidget(meter);
        return meter;
    }

    QWidget m_frame;
    QHBoxLayout* m_layout = nullptr;
};

TEST_F(MeterGalleryTest, BarMeters)
{
    auto* plain = Add<BarMeter>();
    plain->SetIsStereo(true);
    auto* labelled = Add<BarMeter>();
    labelled->SetIsStereo(true);
    labelled->SetLabelsPosition(MeterLabelsPosition::Left);
    labelled->SetForeground(Theme::Application().Color(QStringLiteral("brushTextDim")));
    auto* centred = Add<DualBarMeter>();
    centred->SetIsStereo(true);
    centred->SetLabelsPosition(MeterLabelsPosition::Center);
    centred->SetForeground(Theme::Application().Color(QStringLiteral("brushTextDim")));
    auto* mono = Add<BarMeter>();
    mono->SetBarWidth(10);
    mono->SetBezelColour(QColor(0x10, 0x10, 0x10));
    auto* uniform = Add<BarMeter>();
    uniform->SetBackgroundType(BackgroundType::UniformColour);
    uniform->SetBackground(QColor(0x30, 0x30, 0x30));
    uniform->SetBezelThickness(0);
    m_frame.adjustSize();

    plain->SetValueL(255);
    plain->SetValueR(200);
    labelled->SetValueL(219);
    labelled->SetValueR(180);
    centred->SetValueL(240);
    centred->SetValueR(230);
    centred->SetValueLB(160);
    centred->SetValueRB(140);
    mono->SetValueL(207);
    uniform->SetValueL(190);

    const QImage at100 = GrabAt(m_frame, 1.0, QStringLiteral("barmeters"));
    const QImage at200 = GrabAt(m_frame, 2.0, QStringLiteral("barmeters"));
    EXPECT_EQ(at200.size(), at100.size() * 2);
}

TEST_F(MeterGalleryTest, HorizontalBarMeters)
{
    m_layout->setDirection(QBoxLayout::TopToBottom);
    auto* above = Add<BarMeter>();
    above->SetOrientation(Qt::Horizontal);
    above->SetIsStereo(true);
    above->SetLabelsPosition(MeterLabelsPosition::Left);
    above->SetForeground(Theme::Application().Color(QStringLiteral("brushTextDim")));
    auto* centred = Add<BarMeter>();
    centred->SetOrientation(Qt::Horizontal);
    centred->SetIsStereo(true);
    centred->SetLabelsPosition(MeterLabelsPosition::Center);
    centred->SetForeground(Theme::Application().Color(QStringLiteral("brushTextDim")));
    m_frame.adjustSize();
    above->SetValueL(230);
    above->SetValueR(250);
    centred->SetValueL(200);
    centred->SetValueR(255);
    GrabAt(m_frame, 1.0, QStringLiteral("horizontalbarmeters"));
    GrabAt(m_frame, 2.0, QStringLiteral("horizontalbarmeters"));
}

TEST_F(MeterGalleryTest, ArcMeters)
{
    auto* stereo = Add<ArcMeter>();
    stereo->SetWidth(100);
    stereo->SetHeight(100);
    stereo->SetIsStereo(true);
    auto* mono = Add<ArcMeter>();
    mono->SetWidth(60);
    mono->SetHeight(60);
    mono->SetThickness(5);
    auto* uniform = Add<ArcMeter>();
    uniform->SetWidth(80);
    uniform->SetHeight(80);
    uniform->SetIsStereo(true);
    uniform->SetBackgroundType(BackgroundType::UniformColour);
    uniform->SetBackground(QColor(0x3a, 0x3f, 0x46));
    auto* bare = Add<ArcMeter>();
    bare->SetWidth(80);
    bare->SetHeight(80);
    bare->SetIsStereo(true);
    bare->SetBackgroundType(BackgroundType::None);
    auto* ring = Add<ArcMeter>();
    ring->SetWidth(80);
    ring->SetHeight(80);
    ring->SetArcAngle(360);
    m_frame.adjustSize();

    stereo->SetValueL(255);
    stereo->SetValueR(200);
    mono->SetValueL(219);
    uniform->SetValueL(230);
    uniform->SetValueR(180);
    bare->SetValueL(170);
    bare->SetValueR(240);
    ring->SetValueL(240);

    GrabAt(m_frame, 1.0, QStringLiteral("arcmeters"));
    GrabAt(m_frame, 2.0, QStringLiteral("arcmeters"));
}

TEST_F(MeterGalleryTest, LedBarsAndIndicators)
{
    std::vector<std::uint32_t> thresholds;
    for (std::uint32_t i = 0; i < 15; ++i)
        thresholds.push_back(255 - 6 * i);
    const std::uint32_t levels[] = {255, 225, 190, 0};
    for (std::uint32_t level : levels)
    {
        auto* bar = Add<LedBar>();
        bar->ApplyTemplate();
        bar->SetThresholds(thresholds);
        bar->SetValue(level);
    }
    auto* masked = Add<LedBar>();
    masked->ApplyTemplate();
    masked->SetSegments(0b101010101010101);
    auto* on = Add<OnOffIndicator>();
    on->setFixedSize(14, 14);
    on->SetIsOn(true);
    auto* off = Add<OnOffIndicator>();
    off->setFixedSize(14, 14);
    m_frame.adjustSize();
    GrabAt(m_frame, 1.0, QStringLiteral("ledbars"));
    GrabAt(m_frame, 2.0, QStringLiteral("ledbars"));
}

} // namespace
} // namespace Vt::Controls
