// The Orvik mixer page's strip boxes over real view models on the simulated Orvik: the gain view
// a strip shows follows its pot and its pairing without the strip being made again, a pan from
// the device does not move a slider the user holds, the metered box reads its strip's meters,
// and the strips as they look at 100 % and 200 %.
#include "OrvikPanelFixture.h"
#include "devices/orvik/viewmodels/DisplayOption.h"
#include "devices/orvik/viewmodels/ViewType.h"
#include "devices/orvik/views/mixer/MeterControlCluster.h"
#include "devices/solvanecommon/viewmodels/ViewType.h"
#include "devices/solvanecommon/views/mixer/ControlCluster.h"
#include "devices/solvanecommon/views/mixer/GainView.h"
#include "devices/solvanecommon/views/mixer/StripFrame.h"
#include "support/Grab.h"
#include "vt/controls/MicroSlider.h"
#include "vt/controls/meters/BarMeter.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <gtest/gtest.h>

namespace OrvikViewTests
{
namespace
{

using Devices::Orvik::ViewModels::ToViewId;
using Devices::Orvik::ViewModels::ViewType;
using Devices::Orvik::Views::Mixer::MeterControlCluster;
namespace FamilyViews = Devices::SolvaneCommon::Views::Mixer;

constexpr std::uint16_t cInputGain = 2304;

class OrvikMixerStripViewsTest : public OrvikPanelFixture
{
protected:
    // The panel with the mixer page's view model made and shown.
    void OpenPage()
    {
        OpenPanel();
        if (::testing::Test::HasFatalFailure())
            return;
        m_page = m_functions->CreateMixerVm(m_controlVm->DisplayOptionsVm());
        m_page->OnViewLoaded();
        PumpUntil([] { return true; }); // the load's queued work
        QTest::qWait(0);
    }
    Devices::Orvik::ViewModels::Mixer::Impl::InputStripVm& Input(std::uint32_t input)
    {
        return *m_page->InputsVm().AllStrips().at(input);
    }
    // A metered box of that strip, shown.
    std::unique_ptr<MeterControlCluster> Cluster(Devices::Orvik::ViewModels::Mixer::IStripVm& strip)
    {
        std::unique_ptr<MeterControlCluster> cluster(dynamic_cast<MeterControlCluster*>(
            m_views->CreateView(ToViewId(ViewType::MeteredInput), &strip)));
        if (cluster)
        {
            cluster->show();
            QTest::qWait(0);
        }
        return cluster;
    }
    // The device changes its images and announces the reports of those types.
    void OnDevice(const std::function<void(OrvikFirmware&)>& change,
                  std::initializer_list<std::uint8_t> types)
    {
        Firmware(change);
        for (const std::uint8_t type : types)
            m_sim->BumpGeneration(type);
    }
    template <typename T> static bool Shows(const FamilyViews::ControlCluster& cluster)
    {
        return dynamic_cast<T*>(cluster.GainView()) != nullptr;
    }

    std::shared_ptr<Devices::Orvik::ViewModels::Mixer::Impl::FunctionVm> m_page;
};

TEST_F(OrvikMixerStripViewsTest, AStripSwapsItsGainViewWhenItsPotOrPairingChanges)
{
    m_firmware->potAssignments[3] = {cInputGain + 5};
    OpenPage();
    auto cluster = Cluster(Input(5));
    ASSERT_NE(cluster, nullptr);
    auto& controls = cluster->Controls();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Shows<FamilyViews::PotMono>(controls); }));
    const QPointer<QWidget> mute = controls.MuteView();

    // The device lets go of the pot: the same box shows the direct level at once.
    OnDevice([](OrvikFirmware& f) { f.potAssignments[3].clear(); }, {6 + 3});
    EXPECT_TRUE(StatusUntil([&] { return Shows<FamilyViews::DirectGainMono>(controls); }));
    EXPECT_FALSE(mute.isNull()) << "the mute keeps its view";
    EXPECT_EQ(controls.MuteView(), mute.data());

    // Joined to input 4: the stereo views, with the meter's two faces.
    OnDevice([](OrvikFirmware& f) { f.inputPairs = 1u << 2; }, {60});
    EXPECT_TRUE(StatusUntil([&] { return Shows<FamilyViews::DirectGainStereo>(controls); }));
    EXPECT_TRUE(cluster->Meters().IsStereo());
    OnDevice([](OrvikFirmware& f) { f.potAssignments[3] = {cInputGain + 5}; }, {6 + 3});
    EXPECT_TRUE(StatusUntil([&] { return Shows<FamilyViews::PotStereo>(controls); }));
    EXPECT_FALSE(mute.isNull());
}

TEST_F(OrvikMixerStripViewsTest, APanFromTheDeviceDoesNotMoveASliderTheUserHolds)
{
    // Inputs 4 and 5 paired and on pot 3.
    m_firmware->inputPairs = 1u << 2;
    m_firmware->potAssignments[2] = {cInputGain + 4};
    OpenPage();
    auto cluster = Cluster(Input(4));
    ASSERT_NE(cluster, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Shows<FamilyViews::PotStereo>(cluster->Controls()); }));
    auto* slider = dynamic_cast<FamilyViews::GainView*>(cluster->Controls().GainView())->PanSlider();
    ASSERT_NE(slider, nullptr);

    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(slider->width() / 2, slider->height() / 2));
    ASSERT_TRUE(slider->IsDragging());
    const std::int32_t held = slider->Value();
    OnDevice([](OrvikFirmware& f) { f.pots[2] = {100, 5}; }, {58});
    ASSERT_TRUE(StatusUntil([&] { return Input(4).GainVm().Pan() == 5; }));
    QTest::qWait(0);
    EXPECT_EQ(slider->Value(), held) << "not applied while held";

    // Let go, the next pan from the device shows.
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(slider->width() / 2, slider->height() / 2));
    OnDevice([](OrvikFirmware& f) { f.pots[2] = {100, -3}; }, {58});
    EXPECT_TRUE(StatusUntil([&] { return slider->Value() == -3; }));
}

TEST_F(OrvikMixerStripViewsTest, TheFactoryMakesEachStripBoxAndGainViewByItsId)
{
    OpenPage();
    auto& input = Input(5);
    auto& master = m_page->MasterStripVm();
    const auto is = [this](std::int32_t id, Vt::Lib::INotifyPropertyChanged* vm, const char* className)
    {
        const auto view = View(id, vm);
        ASSERT_NE(view, nullptr) << id;
        EXPECT_STREQ(view->metaObject()->className(), className) << id;
    };
    const char* plain = "Devices::SolvaneCommon::Views::Mixer::ControlCluster";
    const char* metered = "Devices::Orvik::Views::Mixer::MeterControlCluster";
    is(ToViewId(ViewType::Input), &input, plain);
    is(ToViewId(ViewType::MasterOutput), &master, plain);
    is(ToViewId(ViewType::MeteredInput), &input, metered);
    is(ToViewId(ViewType::MeteredMasterOutput), &master, metered);
    using Family = Devices::SolvaneCommon::ViewModels::ViewType;
    auto* gain = &input.GainVm();
    is(static_cast<std::int32_t>(Family::PotMono), gain, "Devices::SolvaneCommon::Views::Mixer::PotMono");
    is(static_cast<std::int32_t>(Family::PotStereo), gain, "Devices::SolvaneCommon::Views::Mixer::PotStereo");
    is(static_cast<std::int32_t>(Family::GainMono), gain,
       "Devices::SolvaneCommon::Views::Mixer::DirectGainMono");
    is(static_cast<std::int32_t>(Family::GainStereo), gain,
       "Devices::SolvaneCommon::Views::Mixer::DirectGainStereo");
    // A strip box for what is not a strip is the caller's fault, reported.
    EXPECT_THROW(View(ToViewId(ViewType::MeteredInput), gain), std::invalid_argument);
    EXPECT_THROW(View(ToViewId(ViewType::Input), nullptr), std::invalid_argument);
}

TEST_F(OrvikMixerStripViewsTest, TheMeteredBoxReadsItsStripsMetersWhileShown)
{
    // Line inputs 1 and 2 are inputs 38 and 39 (meters 6 and 7).
    OpenPage();
    auto cluster = Cluster(Input(38));
    ASSERT_NE(cluster, nullptr);
    std::array<std::uint8_t, 94> peaks{};
    peaks[6] = 200;
    peaks[7] = 120;
    auto& meters = cluster->Meters();
    cluster->UpdateMeters(peaks);
    EXPECT_EQ(meters.ValueL(), 200u);
    EXPECT_EQ(meters.ValueR(), 0u) << "a mono strip feeds only the left face";

    // Levels rise at once (they fall by the meter's own ballistics).
    cluster->hide();
    peaks[6] = 220;
    cluster->UpdateMeters(peaks);
    EXPECT_EQ(meters.ValueL(), 200u) << "not shown: not fed";

    // Paired: both faces from the pair's meters. A shorter array is read only within.
    Input(38).SetIsStereo(true);
    cluster->show();
    QTest::qWait(0);
    ASSERT_TRUE(meters.IsStereo());
    peaks[6] = 240;
    peaks[7] = 230;
    cluster->UpdateMeters(peaks);
    EXPECT_EQ(meters.ValueL(), 240u);
    EXPECT_EQ(meters.ValueR(), 230u);
    peaks[6] = 250;
    peaks[7] = 250;
    cluster->UpdateMeters(std::span<const std::uint8_t>(peaks.data(), 7));
    EXPECT_EQ(meters.ValueL(), 250u);
    EXPECT_EQ(meters.ValueR(), 230u);
}

TEST_F(OrvikMixerStripViewsTest, TheStripsAsTheyLook)
{
    // A stereo pair on a pot, a line input on a pot, a line input at 0 dB and the AES3 output.
    m_firmware->inputPairs = 1u << 2;
    m_firmware->potAssignments[2] = {cInputGain + 4};
    m_firmware->potAssignments[9] = {cInputGain + 38};
    m_firmware->inputGains[40] = 127;
    OpenPage();
    m_page->BusSelectorVm().SelectBus(44);
    QWidget row;
    auto* layout = new QHBoxLayout(&row);
    for (Devices::SolvaneCommon::ViewModels::Mixer::IBasicStripVm* strip :
         std::vector<Devices::SolvaneCommon::ViewModels::Mixer::IBasicStripVm*>{
             &Input(4), &Input(38), &Input(40), &m_page->MasterStripVm()})
    {
        auto* frame = new FamilyViews::StripFrame;
        frame->Initialise(*strip, *m_views);
        layout->addWidget(frame, 0, Qt::AlignTop);
    }
    std::array<std::uint8_t, 94> peaks{};
    peaks.fill(150);
    const auto metered = [&row]
    {
        std::vector<MeterControlCluster*> boxes;
        for (auto* frame : row.findChildren<FamilyViews::StripFrame*>())
            boxes.push_back(dynamic_cast<MeterControlCluster*>(frame->BoxView()));
        return boxes;
    };
    for (const bool meters : {true, false})
    {
        m_page->SetShowMeters(meters);
        row.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&row));
        ASSERT_TRUE(QTest::qWaitFor(
            [&]
            {
                const auto boxes = metered();
                return std::all_of(boxes.begin(), boxes.end(),
                                   [&](auto* box) { return (box != nullptr) == meters; });
            }));
        for (auto* frame : row.findChildren<FamilyViews::StripFrame*>())
            frame->UpdateMeters(peaks);
        // The shown meters hold the levels (they rise at once) when the picture is taken.
        ASSERT_TRUE(QTest::qWaitFor(
            [&]
            {
                const auto boxes = metered();
                return std::all_of(boxes.begin(), boxes.end(),
                                   [](auto* box)
                                   { return box == nullptr || box->Meters().ValueL() == 150u; });
            }));
        // What the strips queued for themselves (a cluster's rebuild) is done before the picture.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        const QString name =
            meters ? QStringLiteral("Orvik-mixer-strips-metered") : QStringLiteral("Orvik-mixer-strips");
        TestSupport::GrabAt(row, 2.0, name);
        const QImage image = TestSupport::GrabAt(row, 1.0, name);
        EXPECT_FALSE(image.isNull());
        for (auto* frame : row.findChildren<FamilyViews::StripFrame*>())
            EXPECT_EQ(dynamic_cast<MeterControlCluster*>(frame->BoxView()) != nullptr, meters);
    }
}

} // namespace
} // namespace OrvikViewTests
