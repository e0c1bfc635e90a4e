#pragma once
// The "Audio Mixer" page's common part: it owns and wires the selectors, the strip list, the
// master strip and the unit map. The first bus is selected at load; the filtered view (on at
// first) keeps exactly the strips displayed that pass audio on the current bus, re-run at every
// bus selection, every applied preset and when it is switched on. A model derives it and reacts
// to the bus selection and the highlighted strip. UI thread.
#include "devices/solvanecommon/models/IDevice.h"
#include "devices/solvanecommon/viewmodels/IDisplayOptions.h"
#include "devices/solvanecommon/viewmodels/mixer/IFunctionVm.h"
#include "devices/solvanecommon/viewmodels/mixer/impl/BusSelectorVm.h"
#include "devices/solvanecommon/viewmodels/mixer/impl/BusVm.h"
#include "devices/solvanecommon/viewmodels/mixer/impl/InputSelectorVm.h"
#include "devices/solvanecommon/viewmodels/mixer/impl/MasterStripVm.h"
#include "vt/device/models/IDeviceState.h"
#include "vt/device/viewmodels/impl/FunctionVm.h"

#include <memory>

namespace Devices::SolvaneCommon::ViewModels::Mixer::Impl
{

class FunctionVm : public Vt::Device::ViewModels::Impl::FunctionVm, public virtual Mixer::IFunctionVm
{
public:
    ~FunctionVm() override;

    IBusSelectorVm& BusSelectorVm() override { return *m_busSelectorVm; }
    IInputSelectorVm& InputSelectorVm() override { return *m_inputSelectorVm; }
    IStripListVm& MixerBusVm() override { return *m_busVm; }
    IUnitMapVm& UnitMapVm() override { return *m_unitMapVm; }
    bool IsFilteredView() const override { return m_isFilteredView; }
    void SetIsFilteredView(bool isFilteredView) override;
    bool ShowChannelNames() const override;
    void SetShowChannelNames(bool show) override;

    void OnViewLoaded() override;
    void OnViewUnloaded() override;

    std::int32_t DisplayOptions() const { return m_displayOptions; }
    void SetDisplayOptions(std::int32_t options);
    void SetDisplayOption(std::int32_t option, bool value);
    void HighlightStrip(IBasicStrip* strip);
    void ToggleStripSettings(IBasicStrip& strip);
    void ShowUnmutedStripsOnly();

protected:
    // The device's preset announcements come from its framework state.
    FunctionVm(Models::IDevice& device, Vt::Device::Models::IDeviceState& presetState,
               std::unique_ptr<BusVm> busVm, std::unique_ptr<MasterStripVm> masterStrip,
               std::unique_ptr<IUnitMapVm> unitMap, Vt::Common::ViewModels::INavigator& navigator,
               IDisplayOptions& displayOptions);

    virtual void OnUpdateDisplayOptions(std::int32_t options, std::int32_t bitDifference);
    virtual void OnBusSelected(const IBusItemVm& bus) = 0;
    virtual void OnStripHighlit(IBasicStrip* strip) = 0;

    BusVm& StripList() { return *m_busVm; }
    MasterStripVm& MasterStrip() { return *m_masterStrip; }
    IUnitMapVm& UnitMap() { return *m_unitMapVm; }
    // Highlights, opens the settings of or closes the strip; a model's own lists hand theirs here.
    void OnStripEvent(IBasicStrip& strip, StripEvent e);

private:
    void OnBusSelection(const std::shared_ptr<IBusItemVm>& bus);
    void OnInputSelection(const std::shared_ptr<IInputItemVm>& input);

    Models::IDeviceState& m_deviceState;
    Vt::Device::Models::IDeviceState& m_presetState;
    std::unique_ptr<BusVm> m_busVm;
    std::unique_ptr<MasterStripVm> m_masterStrip;
    std::unique_ptr<IUnitMapVm> m_unitMapVm;
    std::unique_ptr<Impl::InputSelectorVm> m_inputSelectorVm;
    std::unique_ptr<Impl::BusSelectorVm> m_busSelectorVm;
    IDisplayOptions& m_displayOptionsManager;
    bool m_isFilteredView = true;
    std::int32_t m_displayOptions = 0;
    std::shared_ptr<IBusItemVm> m_selectedBus;
    IBasicStrip* m_highlitStrip = nullptr;
    // Declared last: they go first.
    Vt::Lib::Subscription m_stripEvents;
    Vt::Lib::Subscription m_masterEvents;
    Vt::Lib::Subscription m_inputSelection;
    Vt::Lib::Subscription m_busSelection;
    Vt::Lib::Subscription m_presetApplied;
    Vt::Lib::Subscription m_optionsChanged;
};

} // namespace Devices::SolvaneCommon::ViewModels::Mixer::Impl
