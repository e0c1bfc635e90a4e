#pragma once
// The four views of a channel pair, by the pair's view id: an analogue pair as two mono
// channels (AnalogueDual) or one stereo channel (AnalogueStereo), an AES3 pair likewise
// (DigitalDual, DigitalStereo). A mono-pair view has a caption frame per channel, a stereo view
// is itself the pair's caption frame. The analogue views have an input control per channel
// (per pair in stereo), whose changes go to the device through the pair's view model. The
// display options at construction decide which elements they keep; the pair's host builds a
// new view when they change.
#include "devices/tarnd/views/operation/PairElements.h"
#include "vt/controls/ControlPanel.h"
#include "vt/device/views/IMeterConsumer.h"

#include <QWidget>

#include <memory>

namespace Devices::TarnD::Views::Operation
{

// The base of the mono-pair views: the left and right channel's caption frames side by side.
class DualPairView : public QWidget, public Vt::Device::Views::IMeterConsumer
{
    Q_OBJECT

public:
    ~DualPairView() override;

    void UpdateMeters(std::span<const std::uint8_t> peaks) override { m_elements->UpdateMeters(peaks); }
    const PairElements& Elements() const { return *m_elements; }

protected:
    // The view model outlives the view (the page's view model owns it).
    DualPairView(ViewModels::Operation::IChannelPairVm& viewModel, bool analogue, QWidget* parent);

private:
    std::unique_ptr<PairElements> m_elements;
};

// The base of the stereo views: the view is the pair's caption frame.
class StereoPairView : public Vt::Controls::ControlPanel, public Vt::Device::Views::IMeterConsumer
{
    Q_OBJECT

public:
    ~StereoPairView() override;

    void UpdateMeters(std::span<const std::uint8_t> peaks) override { m_elements->UpdateMeters(peaks); }
    const PairElements& Elements() const { return *m_elements; }

protected:
    StereoPairView(ViewModels::Operation::IChannelPairVm& viewModel, bool analogue, QWidget* parent);

private:
    std::unique_ptr<PairElements> m_elements;
};

class AnalogueDual final : public DualPairView
{
    Q_OBJECT

public:
    explicit AnalogueDual(ViewModels::Operation::IChannelPairVm& viewModel, QWidget* parent = nullptr)
        : DualPairView(viewModel, true, parent)
    {
    }
};

class DigitalDual final : public DualPairView
{
    Q_OBJECT

public:
    explicit DigitalDual(ViewModels::Operation::IChannelPairVm& viewModel, QWidget* parent = nullptr)
        : DualPairView(viewModel, false, parent)
    {
    }
};

class AnalogueStereo final : public StereoPairView
{
    Q_OBJECT

public:
    explicit AnalogueStereo(ViewModels::Operation::IChannelPairVm& viewModel, QWidget* parent = nullptr)
        : StereoPairView(viewModel, true, parent)
    {
    }
};

class DigitalStereo final : public StereoPairView
{
    Q_OBJECT

public:
    explicit DigitalStereo(ViewModels::Operation::IChannelPairVm& viewModel, QWidget* parent = nullptr)
        : StereoPairView(viewModel, false, parent)
    {
    }
};

} // namespace Devices::TarnD::Views::Operation
