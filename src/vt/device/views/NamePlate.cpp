/*
 * Builds a device's header panel and keeps it in step with the view model. The constructor creates
 * the buttons and labels, moves the labels into one content widget and then registers the
 * bindings, whose callbacks use those widgets and so must come last. Changes of the alive state
 * recolour the plate, and descriptor changes rewrite the caption and the information text. The
 * information button only flips which labels are visible, so the hidden text stays current.
 */
#include "vt/device/views/NamePlate.h"

#include "vt/controls/Bindings.h"
#include "vt/controls/Theme.h"
#include "vt/device/viewmodels/NavigateTo.h"
#include "vt/device/views/NavigateButton.h"
#include "vt/device/views/ViewUtils.h"
#include "vt/lib/Conversions.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <string_view>

namespace Vt::Device::Views
{

namespace
{

// Two brush names in one string, which BoolToBrush receives together with the alive flag. The logo
// and the product name share this pair; the caption uses the next one.
constexpr std::string_view cNormalOrDead = "brushTextNormal:brushTextDead";
constexpr std::string_view cAliveOrDead = "brushTextAlive:brushTextDead";

QToolButton* MakeHeaderButton(QWidget* parent, const char* name, const QString& glyph, const QString& toolTip)
{
    // The parent owns the button, so the plain pointer kept by the caller needs no delete.
    auto* button = new QToolButton(parent);
    ViewUtils::SetUpHeaderButton(*button, name, glyph, toolTip);
    return button;
}

// An end point without address still yields a string, so GetInfoText has the same number of lines
// for each device.
std::string EndpointLine(const Common::Endpoint& endpoint)
{
    return endpoint.Empty() ? std::string() : endpoint.ToString();
}

} // namespace

NamePlate::NamePlate(ViewModels::IControlVm& viewModel, QWidget* parent)
    : ControlPanel(parent), m_viewModel(viewModel), m_logo(new QLabel(this)), m_infoText(new QLabel(this)),
      m_productName(new QLabel(this)), m_buttonInfo(MakeHeaderButton(this, "buttonInfo", QStringLiteral("i"),
                                                                     QStringLiteral("Device information"))),
      m_buttonDashboard(new NavigateButton(viewModel.Navigator(), ViewModels::NavigateTo::Dashboard,
                                           "buttonDashboard", QString(QChar(0x25C9)),
                                           QStringLiteral("Dashboard"), this)),
      m_buttonPresets(new NavigateButton(viewModel.Navigator(), ViewModels::NavigateTo::Presets,
                                         "buttonPresets", QString(QChar(0x2605)), QStringLiteral("Presets"),
                                         this)),
      m_buttonClose(
          MakeHeaderButton(this, "buttonClose", QString(QChar(0x2715)), QStringLiteral("Close the device")))
{
    setObjectName(QStringLiteral("namePlate"));
    SetMinCaptionHeight(26);
    // Starts from the button's current font, so whatever is not set here, such as the size, stays
    // as the header setup left it.
    QFont infoFont = m_buttonInfo->font();
    infoFont.setBold(true);
    infoFont.setItalic(true);
    infoFont.setFamily(QStringLiteral("DejaVu Serif"));
    m_buttonInfo->setFont(infoFont);
    AddButton(m_buttonInfo);
    AddButton(m_buttonDashboard);
    AddButton(m_buttonPresets);
    AddButton(m_buttonClose);

    m_logo->setObjectName(QStringLiteral("logo"));
    m_logo->setText(QStringLiteral("VANTREL"));
    QFont logoFont = m_logo->font();
    logoFont.setPixelSize(22);
    logoFont.setBold(true);
    logoFont.setLetterSpacing(QFont::AbsoluteSpacing, 4.0);
    m_logo->setFont(logoFont);
    m_logo->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    m_productName->setObjectName(QStringLiteral("productName"));
    QFont productFont = m_productName->font();
    productFont.setPixelSize(13);
    m_productName->setFont(productFont);
    m_productName->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    m_infoText->setObjectName(QStringLiteral("infoText"));
    QFont textFont = m_infoText->font();
    textFont.setPixelSize(11);
    m_infoText->setFont(textFont);
    m_infoText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Host names and other device texts are shown literally; with automatic detection, Qt could
    // take characters such as < for markup.
    m_infoText->setTextFormat(Qt::PlainText);
    ViewUtils::SetForeground(*m_infoText,
                             Controls::Theme::Application().Brush(QStringLiteral("brushTextNormal")));
    // Matches the initial m_infoShown of false; ButtonInfo_Click relies on the two agreeing.
    m_infoText->hide();

    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 4, 0, 2);
    layout->setSpacing(2);
    layout->addWidget(m_logo);
    layout->addWidget(m_productName);
    layout->addWidget(m_infoText);
    // The labels were created as children of the plate. As children of content they are laid out,
    // shown and deleted along with it.
    m_logo->setParent(content);
    m_productName->setParent(content);
    m_infoText->setParent(content);
    SetContent(content);

    connect(m_buttonInfo, &QToolButton::clicked, this, [this] { ButtonInfo_Click(); });
    connect(m_buttonClose, &QToolButton::clicked, this, [this] { m_viewModel.CloseDevice(); });

    m_bindings = std::make_unique<Controls::Bindings>(*this);
    ViewModels::IControlVm& vm = m_viewModel;
    const ViewModels::IDeviceDescriptorVm& descriptor = vm.Descriptor();
    // Read as a one-time binding: no property name is given, so a later change of SupportsPresets
    // is not followed through this line.
    m_bindings->OneTime([this, &vm] { ViewUtils::SetVisible(*m_buttonPresets, vm.SupportsPresets()); });
    m_bindings->OneWay(vm, vm.cIsAliveProperty,
                       [this, &vm]
                       {
                           const bool alive = vm.IsAlive();
                           ViewUtils::SetForeground(*m_logo, ViewUtils::BoolToBrush(alive, cNormalOrDead));
                           ViewUtils::SetForeground(*m_productName,
                                                    ViewUtils::BoolToBrush(alive, cNormalOrDead));
                           SetCaptionBrush(ViewUtils::BoolToBrush(alive, cAliveOrDead));
                       });
    // One callback serves two sources: the view model announcing its descriptor, and the
    // descriptor announcing any of its own properties. It asks vm.Descriptor() on each run instead
    // of keeping a copy of the values.
    const auto infoText = [this, &vm]
    {
        QString text = ViewUtils::ToQString(GetInfoText(vm.Descriptor()));
        // GetInfoText joins its lines with "\r\n"; the label gets plain "\n" so that no carriage
        // return ends up in the displayed or copied text.
        m_infoText->setText(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    };
    m_bindings->OneWay(vm, vm.cDescriptorProperty, infoText);
    m_bindings->OneWay(descriptor, descriptor.cAllProperties, infoText);
    // The caption follows the same two sources, but on the descriptor's side only the friendly
    // name triggers it.
    const auto friendlyName = [this, &vm]
    { SetCaption(ViewUtils::ToQString(vm.Descriptor().FriendlyName())); };
    m_bindings->OneWay(vm, vm.cDescriptorProperty, friendlyName);
    m_bindings->OneWay(descriptor, descriptor.cFriendlyNameProperty, friendlyName);
    m_bindings->OneTime(
        [this, &vm]
        {
            const auto product = vm.Descriptor().ProductInfo();
            // A descriptor without product information leaves the label empty.
            m_productName->setText(product ? ViewUtils::ToQString(product->ProductName()) : QString());
        });
}

// Defined here, where Controls::Bindings is a complete type: the header only declares it, and
// unique_ptr needs the full type to delete it.
NamePlate::~NamePlate() = default;

std::string NamePlate::GetInfoText(const ViewModels::IDeviceDescriptorVm& descriptor)
{
    const auto product = descriptor.ProductInfo();
    // Without product information the line reads "Model: 0", so the lines after it keep their
    // positions.
    const std::string productId = product ? std::to_string(product->ProductId()) : std::string("0");
    return descriptor.HostName() + "\r\nModel: " + productId +
           "\r\nVariant: " + std::to_string(descriptor.VariantId()) +
           "\r\nVersion: " + Lib::Conversions::ToShortVersionString(descriptor.DfuVersion()) + "\r\n" +
           EndpointLine(descriptor.UnicastEp0()) + "\r\n" + EndpointLine(descriptor.UnicastEp1()) + "\r\n" +
           EndpointLine(descriptor.MulticastEp());
}

void NamePlate::ButtonInfo_Click()
{
    // The flag is flipped first and drives all three labels: the first click gives true, which
    // shows the text and hides logo and product name, and the second click reverses that.
    m_infoShown = !m_infoShown;
    ViewUtils::SetVisible(*m_infoText, m_infoShown);
    ViewUtils::SetVisible(*m_logo, !m_infoShown);
    ViewUtils::SetVisible(*m_productName, !m_infoShown);
}

} // namespace Vt::Device::Views
