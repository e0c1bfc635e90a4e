#pragma once
// The gain views of the family's mixer strips: a level pot, a pan slider for a paired strip, the
// name of the pot that drives the level, or, for a fixed level, its value as the model's text.
// The user's turn of the pot or move of the slider is written to the gain; what the gain
// announces is shown and never sent back (a pan that arrives while the user drags is not shown).
#include "devices/solvanecommon/viewmodels/mixer/IGainVm.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class QLabel;

namespace Vt::Controls
{
class Bindings;
class MicroSlider;
class PotControl;
} // namespace Vt::Controls

namespace Devices::SolvaneCommon::Views::Mixer
{

class GainView : public QWidget
{
    Q_OBJECT

public:
    ~GainView() override;

    // Null where the view has no such element.
    Vt::Controls::PotControl* LevelPot() const { return m_pot; }
    Vt::Controls::MicroSlider* PanSlider() const { return m_pan; }
    QLabel* NameText() const { return m_name; }
    QLabel* LevelText() const { return m_level; }

protected:
    enum Element
    {
        cPot = 1,
        cPan = 2,
        cName = 4,
        cLevelText = 8,
    };
    // A fixed level's text from its volume.
    using LevelFormat = std::function<QString(std::int32_t)>;

    // The view model outlives the view; levelText is needed with cLevelText only.
    GainView(ViewModels::Mixer::IGainVm& viewModel, int elements, const char* name, QWidget* parent,
             LevelFormat levelText = {});

private:
    ViewModels::Mixer::IGainVm& m_viewModel;
    LevelFormat m_levelText;
    Vt::Controls::PotControl* m_pot = nullptr;
    Vt::Controls::MicroSlider* m_pan = nullptr;
    QLabel* m_name = nullptr;
    QLabel* m_level = nullptr;
    Vt::Lib::Subscription m_potSubscription;
    Vt::Lib::Subscription m_panSubscription;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

// The level on a pot of the unit: the pot and its name.
class PotMono : public GainView
{
    Q_OBJECT
public:
    explicit PotMono(ViewModels::Mixer::IGainVm& viewModel, QWidget* parent = nullptr)
        : GainView(viewModel, cPot | cName, "potMono", parent)
    {
    }
};

// A paired strip on a pot: the pot, the pan and the pot's name.
class PotStereo : public GainView
{
    Q_OBJECT
public:
    explicit PotStereo(ViewModels::Mixer::IGainVm& viewModel, QWidget* parent = nullptr)
        : GainView(viewModel, cPot | cPan | cName, "potStereo", parent)
    {
    }
};

// The level set from the screen only.
class DirectGainMono : public GainView
{
    Q_OBJECT
public:
    explicit DirectGainMono(ViewModels::Mixer::IGainVm& viewModel, QWidget* parent = nullptr)
        : GainView(viewModel, cPot, "directGainMono", parent)
    {
    }
};

// A paired strip set from the screen only: the level and the pan.
class DirectGainStereo : public GainView
{
    Q_OBJECT
public:
    explicit DirectGainStereo(ViewModels::Mixer::IGainVm& viewModel, QWidget* parent = nullptr)
        : GainView(viewModel, cPot | cPan, "directGainStereo", parent)
    {
    }
};

} // namespace Devices::SolvaneCommon::Views::Mixer
