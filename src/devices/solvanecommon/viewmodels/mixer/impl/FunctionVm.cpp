/*
 * Turns what the user and the device do into calls on the strips. A selector raises an event, the
 * handler here shows or hides a strip or moves the page to another bus, and in the filtered view
 * the result is fed back into the input selector. Strips are shown and hidden through the input
 * selector's event, so a selector entry and its strip change together. Strip events drive a single
 * highlight, and display options travel as a bit mask to the master strip and the strip list.
 */
#include "devices/solvanecommon/viewmodels/mixer/impl/FunctionVm.h"

#include "devices/solvanecommon/viewmodels/DisplayOptions.h"
#include "vt/lib/NotNull.h"

#include <vector>

namespace Devices::SolvaneCommon::ViewModels::Mixer::Impl
{

FunctionVm::FunctionVm(Models::IDevice& device, Vt::Device::Models::IDeviceState& presetState,
                       std::unique_ptr<BusVm> busVm, std::unique_ptr<MasterStripVm> masterStrip,
                       std::unique_ptr<IUnitMapVm> unitMap, Vt::Common::ViewModels::INavigator& navigator,
                       IDisplayOptions& displayOptions)
    : Vt::Device::ViewModels::Impl::FunctionVm(device.DeviceParams().DeviceInfo(), navigator),
      m_deviceState(device.DeviceState()), m_presetState(presetState), m_busVm(std::move(busVm)),
      m_masterStrip(std::move(masterStrip)), m_unitMapVm(std::move(unitMap)),
      m_inputSelectorVm(std::make_unique<Impl::InputSelectorVm>(m_deviceState.InputInfos())),
      m_busSelectorVm(std::make_unique<Impl::BusSelectorVm>(m_deviceState.BusInfos())),
      m_displayOptionsManager(displayOptions), m_displayOptions(displayOptions.DisplayOptions())
{
    // The constructor arguments were moved from above, so the members are checked, and before the
    // first call through them below.
    Vt::Lib::NotNull(m_busVm, "busVm");
    Vt::Lib::NotNull(m_masterStrip, "masterStrip");
    Vt::Lib::NotNull(m_unitMapVm, "unitMap");
    SetCaption("Audio Mixer");
    const auto onStrip = [this](IBasicStrip& strip, StripEvent e) { OnStripEvent(strip, e); };
    m_stripEvents = m_busVm->OnStripEvent().Subscribe(onStrip);
    m_masterEvents = m_masterStrip->OnStripEvent().Subscribe(onStrip);
    // Subscribed here and not in OnViewLoaded, because the selectors raise selection events while
    // they load and unselected inputs must hide their strips then too.
    m_inputSelection = m_inputSelectorVm->OnSelectedChanged().Subscribe(
        [this](const std::shared_ptr<IInputItemVm>& input) { OnInputSelection(input); });
    m_busSelection = m_busSelectorVm->OnBusSelection().Subscribe(
        [this](const std::shared_ptr<IBusItemVm>& bus) { OnBusSelection(bus); });
    m_masterStrip->SetDisplayOptions(m_displayOptions);
    m_busVm->SetDisplayOptions(m_displayOptions);
}

FunctionVm::~FunctionVm() = default;

void FunctionVm::OnViewLoaded()
{
    // The inputs are filled before the bus selector loads: a bus selection raised there runs the
    // filter, which walks the input list.
    m_inputSelectorVm->OnViewLoaded();
    m_busSelectorVm->OnViewLoaded();
    m_masterStrip->OnViewLoaded();
    m_busVm->OnViewLoaded();
    // An applied preset can change levels and mutes, so the set of strips that pass audio is
    // worked out again.
    m_presetApplied = m_presetState.OnPresetApplied().Subscribe(
        [this](std::int32_t)
        {
            if (m_isFilteredView)
                ShowUnmutedStripsOnly();
        });
    m_optionsChanged = m_displayOptionsManager.Changed().Subscribe([this](std::int32_t options)
                                                                   { SetDisplayOptions(options); });
}

void FunctionVm::OnViewUnloaded()
{
    m_optionsChanged.Unsubscribe();
    m_presetApplied.Unsubscribe();
    m_busVm->OnViewUnloaded();
    m_masterStrip->OnViewUnloaded();
    m_busSelectorVm->OnViewUnloaded();
    m_inputSelectorVm->OnViewUnloaded();
}

void FunctionVm::SetIsFilteredView(bool isFilteredView)
{
    // Switching the filter off leaves the displayed strips as they are; it just stops later bus
    // selections and presets from changing them.
    if (isFilteredView == m_isFilteredView)
        return;
    m_isFilteredView = isFilteredView;
    if (isFilteredView)
        ShowUnmutedStripsOnly();
}

bool FunctionVm::ShowChannelNames() const
{
    return (m_displayOptions & Bits(DisplayOptions::ChannelNames)) != 0;
}

void FunctionVm::SetShowChannelNames(bool show)
{
    SetDisplayOption(Bits(DisplayOptions::ChannelNames), show);
}

void FunctionVm::SetDisplayOptions(std::int32_t options)
{
    // The XOR leaves the bits that differ: 0b0101 to 0b0110 gives 0b0011. Zero means nothing
    // changed, which ends the call without notifications.
    const std::int32_t bitDifference = m_displayOptions ^ options;
    if (bitDifference == 0)
        return;
    m_displayOptions = options;
    if ((bitDifference & Bits(DisplayOptions::ChannelNames)) != 0)
        NotifyChanged(cShowChannelNamesProperty);
    OnUpdateDisplayOptions(options, bitDifference);
}

void FunctionVm::SetDisplayOption(std::int32_t option, bool value)
{
    // Sets or clears just the given bits: with 0b0110, clearing 0b0010 gives 0b0100, while setting
    // it gives the same mask and SetDisplayOptions returns early.
    SetDisplayOptions(value ? (m_displayOptions | option) : (m_displayOptions & ~option));
}

// Both receivers get the full mask; the difference is there for overrides. An override that
// doesn't call this one must pass the mask on itself, or the strips keep the old options.
void FunctionVm::OnUpdateDisplayOptions(std::int32_t options, std::int32_t)
{
    m_masterStrip->SetDisplayOptions(options);
    m_busVm->SetDisplayOptions(options);
}

void FunctionVm::HighlightStrip(IBasicStrip* strip)
{
    if (strip == m_highlitStrip)
        return;
    // The strip losing the highlight also has its settings closed, so moving the highlight never
    // leaves them open behind it.
    if (m_highlitStrip != nullptr)
    {
        m_highlitStrip->SetIsHighlit(false);
        m_highlitStrip->SetIsSettingsOpen(false);
    }
    m_highlitStrip = strip;
    if (strip != nullptr)
        strip->SetIsHighlit(true);
    OnStripHighlit(strip);
}

void FunctionVm::ToggleStripSettings(IBasicStrip& strip)
{
    // Highlighting first closes the settings of the strip highlighted before. If A is open and B
    // is toggled, A closes and B opens; toggling B again finds it highlighted already and only
    // closes its settings.
    HighlightStrip(&strip);
    strip.SetIsSettingsOpen(!strip.IsSettingsOpen());
}

void FunctionVm::OnStripEvent(IBasicStrip& strip, StripEvent e)
{
    switch (e)
    {
    case StripEvent::Tapped:
        HighlightStrip(&strip);
        break;
    case StripEvent::ToggleSettings:
        ToggleStripSettings(strip);
        break;
    case StripEvent::RequestClose:
        // Goes through the selector instead of hiding the strip directly: Deselect raises the
        // event that brings OnInputSelection to HideStrip. The strip's position serves as the
        // input index.
        m_inputSelectorVm->Deselect(strip.Position());
        break;
    case StripEvent::Closed:
        // The highlight is a plain pointer that owns nothing, so it is dropped when its strip
        // closes; another strip closing leaves it alone.
        if (&strip == m_highlitStrip)
            HighlightStrip(nullptr);
        break;
    default:
        break;
    }
}

void FunctionVm::OnBusSelection(const std::shared_ptr<IBusItemVm>& bus)
{
    // Compares entries by pointer, so a different entry object counts as a new bus.
    if (m_selectedBus && m_selectedBus == bus)
        return;
    m_selectedBus = bus;
    m_masterStrip->SetSelectedBus(bus);
    m_busVm->SetCurrentBus(bus);
    OnBusSelected(*bus);
    // Comes last, since IsPassingAudio is asked of the strip list, which must be on the new bus by
    // now.
    if (m_isFilteredView)
        ShowUnmutedStripsOnly();
}

void FunctionVm::OnInputSelection(const std::shared_ptr<IInputItemVm>& input)
{
    if (input->IsSelected())
        m_busVm->ShowStrip(*input);
    else
        m_busVm->HideStrip(input->Index());
}

void FunctionVm::ShowUnmutedStripsOnly()
{
    // A copy: selecting changes no entry, but a handler may reach the list.
    const std::vector<std::shared_ptr<IInputItemVm>> inputs = m_inputSelectorVm->Inputs().Items();
    for (const auto& input : inputs)
    {
        // Only mismatches are passed on, because the selector raises its event even when the state
        // stays the same. A selected input 3 that passes nothing is deselected, which hides strip
        // 3.
        const bool passing = m_busVm->IsPassingAudio(input->Index());
        if (passing && !input->IsSelected())
            m_inputSelectorVm->Select(input->Index());
        else if (!passing && input->IsSelected())
            m_inputSelectorVm->Deselect(input->Index());
    }
}

} // namespace Devices::SolvaneCommon::ViewModels::Mixer::Impl
