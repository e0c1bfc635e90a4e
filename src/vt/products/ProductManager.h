#pragma once
// The product catalogue over HTTP. The firmware web folder is the setting "firmwareBaseUrl"
// (empty by default: then nothing is fetched and the table stands as it is). The directory
// "updater/dir.txt" and the firmware paths it names are resolved against that folder; a path
// that resolves to another scheme, host or port is refused, and so is a redirect that leads
// there. The directory may be at most cMaxDirectoryBytes long, a firmware image at most its
// product's flash window plus cImageContainerBytes; a refusal is logged, other failures of the
// directory are not. All operations are called on the UI thread; their results and events
// come back there through UiContext. SetBaseUrl moves to another folder at run time.
#include "platform/IHttpClient.h"
#include "platform/UiTimer.h"
#include "vt/lib/AppSettings.h"
#include "vt/products/IProductManager.h"
#include "vt/products/ProductInfo.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Vt::Products
{

class ProductManager final : public IProductManager
{
public:
    using ProductInfo = Vt::Products::ProductInfo;

    static constexpr std::string_view cFirmwareBaseUrlKey = "firmwareBaseUrl";
    static constexpr std::chrono::milliseconds cRequestTimeout{10'000};
    static constexpr std::uint32_t cRetryDelayMs = 3000;
    static constexpr std::size_t cMaxDirectoryBytes = 256 * 1024;
    // Room for the container around the program (a DfuSe file's headers) and then some.
    static constexpr std::size_t cImageContainerBytes = 64 * 1024;

    // Registers the firmware base URL setting with its empty default.
    static void InitialiseSettings(Vt::Lib::AppSettings::ISetter& setter);
    // text as a firmware web folder: an absolute http or https address with a host, white
    // space around it dropped (url); or why it cannot be one (refusal, url empty).
    struct BaseUrlCheck
    {
        std::string url;
        std::string refusal;
    };
    static BaseUrlCheck CheckBaseUrl(std::string_view text);

    // With a real HTTP client and the request time-out of 10 seconds.
    static std::unique_ptr<ProductManager> Create(std::string baseUrl, Platform::UiTimerFactory& timers);

    // baseUrl: the firmware web folder ("https://host/Software/Dante/"; a missing final "/" is
    // added). timers makes the timer of the 3-second retry.
    ProductManager(std::string baseUrl, std::shared_ptr<Platform::IHttpClient> httpClient,
                   Platform::UiTimerFactory& timers);
    ProductManager(const ProductManager&) = delete;
    ProductManager& operator=(const ProductManager&) = delete;
    // Cancels what is pending (downloads complete with none) and releases the HTTP client.
    ~ProductManager() override;

    const Vt::Lib::Event<>& OnInfosUpdated() const override { return m_onInfosUpdated; }
    bool HasInfos() const override { return m_hasInfos; }
    std::vector<std::shared_ptr<const IProductInfo>> ProductInfos() const override;
    void FetchProductInfos() override;
    Vt::Lib::Task<bool> RefreshProductInfos() override;
    std::shared_ptr<const IProductInfo> GetInfo(std::uint32_t productId) const override;
    Vt::Lib::Task<Firmware> GetFirmware(std::uint32_t productId, FirmwareType type) override;
    void Cancel() override;

    // Another firmware web folder: pending requests are cancelled (downloads complete with
    // none, a refresh with false), what the former folder's directory said is forgotten
    // (HasInfos false), and the new folder's directory is fetched as FetchProductInfos does.
    void SetBaseUrl(std::string baseUrl);

private:
    void UseBaseUrl(std::string baseUrl);
    void ReadDirectoryOnce();
    // GETs the directory and parses it; done(success) runs on the UI thread, also after this
    // object is gone (then with false and without touching it).
    void ReadDirectory(std::function<void(bool)> done);
    // Logs how a read of the directory ended when that differs from the last one.
    void SayDirectoryOutcome(const Platform::HttpResponse& response, bool parsed);
    std::optional<std::string> FirmwareUrl(const std::string& path) const;

    std::string m_baseUrl;
    std::optional<std::string> m_directoryUrl; // none: no usable base URL
    std::optional<std::string> m_origin;
    std::shared_ptr<Platform::IHttpClient> m_httpClient;
    std::unique_ptr<Platform::UiTimer> m_retryTimer;
    std::vector<std::shared_ptr<ProductInfo>> m_productInfos;
    Vt::Lib::Event<> m_onInfosUpdated;
    bool m_hasInfos = false;
    bool m_fetching = false;
    // Why the last read of the directory failed (empty: it did not), so a retry every few
    // seconds that fails the same way says nothing more.
    std::string m_directoryFailure;
    // Bumped by SetBaseUrl: a directory answer of a former folder is not used.
    std::uint64_t m_folder = 0;
    // Callbacks that outlive this object see it expired.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace Vt::Products
