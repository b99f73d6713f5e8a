#pragma once
// The store's packs: a product names itself in the platform's store and in the game,
// says how it is paid for, and grants its content when a purchase completes. There is
// no payment service here: a product sold for money is shown and never completed; the
// others are paid in the game's own currencies, by an advert or not at all, and
// whoever took the price calls BuyAction, which grants and shows.
#include "core/Ref.h"
#include "domain/progress/economy/Reward.h"
#include "domain/progress/root/ConfigFile.h"

#include <string>
#include <vector>

namespace Tarvok::Progress {

class GameProgress;

enum class InapFlags : int32_t { None = 0, Poopular = 1, Advantageous = 2 };
enum class ProductType : int32_t { Consumable = 0, NonConsumable = 1 };

// How a product is paid for; a configuration that names none is sold for money.
enum class PriceKind : int32_t { Money = 0, Gold = 1, Stars = 2, Advert = 3, Free = 4 };

struct StorePrice {
    PriceKind kind = PriceKind::Money;
    // Gold or stars to pay; 0 for the other kinds.
    int32_t amount = 0;
    bool SoldForMoney() const { return kind == PriceKind::Money; }
};

// A product's id in the platform's app store.
struct StoreSpecificId {
    std::string id;
    const std::string& CurrentPlatform() const { return id; }
};

// What every product configuration holds: its names and shop marks.
class InappConfig : public core::Object {
public:
    const std::string& UnifyId() const { return _unifyId; }
    // The product's id in the platform's store.
    const std::string& StoreIDs() const { return _storeIDs.CurrentPlatform(); }
    InapFlags Flags() const { return _flags; }
    const StorePrice& Price() const { return _price; }
    void ReadCommon(const ConfigNode& node);

private:
    std::string _unifyId;
    StoreSpecificId _storeIDs;
    InapFlags _flags = InapFlags::None;
    StorePrice _price;
};

class ClientConsumableInapConfig : public InappConfig {};

class GoldInapConfig : public ClientConsumableInapConfig {
public:
    const LazyIcon& Picture() const { return _picture; }
    int32_t GoldCount() const { return _goldCount; }
    int32_t SalePercent() const { return _salePercent; }
    void Read(const ConfigNode& node);

private:
    LazyIcon _picture;
    int32_t _goldCount = 0;
    int32_t _salePercent = 0;
};

class UraniumInapConfig : public ClientConsumableInapConfig {
public:
    const LazyIcon& Picture() const { return _picture; }
    int32_t UraniumCount() const { return _uraniumCount; }
    void Read(const ConfigNode& node);

private:
    LazyIcon _picture;
    int32_t _uraniumCount = 0;
};

// "config/Inaps/InapsCollection": the gold and uranium lots in shop order.
class InappCollectionData : public core::Object {
public:
    static constexpr const char* kConfigPath = "config/Inaps/InapsCollection";
    static core::Ref<InappCollectionData> Load(const ConfigSource& source);
    static core::Ref<InappCollectionData> FromJson(const core::Json& collection, std::string_view file);
    const std::vector<core::Ref<GoldInapConfig>>& GoldConfig() const { return _goldLots; }
    const std::vector<core::Ref<UraniumInapConfig>>& UraniumConfig() const { return _uraniumLots; }

private:
    std::vector<core::Ref<GoldInapConfig>> _goldLots;
    std::vector<core::Ref<UraniumInapConfig>> _uraniumLots;
};

class StoreProduct : public core::Object {
public:
    StoreProduct(std::string storeId, std::string unifyName, ProductType type)
        : storeId_(std::move(storeId))
        , unifyName_(std::move(unifyName))
        , type_(type) {}
    const std::string& StoreId() const { return storeId_; }
    const std::string& UnifyName() const { return unifyName_; }
    ProductType Type() const { return type_; }
    // Grants the product once its purchase has completed.
    virtual void BuyAction(GameProgress& progress) { (void)progress; }

private:
    std::string storeId_;
    std::string unifyName_;
    ProductType type_;
};

class ConsumableProduct : public StoreProduct {
public:
    ConsumableProduct(std::string storeId, std::string unifyName)
        : StoreProduct(std::move(storeId), std::move(unifyName), ProductType::Consumable) {}
};

// A product that is bought once for good; the game sells none yet.
class PermanentProduct : public StoreProduct {
public:
    PermanentProduct(std::string storeId, std::string unifyName)
        : StoreProduct(std::move(storeId), std::move(unifyName), ProductType::NonConsumable) {}
};

class ClientConsumableInap : public ConsumableProduct {
public:
    explicit ClientConsumableInap(const InappConfig& config)
        : ConsumableProduct(config.StoreIDs(), config.UnifyId())
        , flags_(config.Flags())
        , price_(config.Price()) {}
    InapFlags Flags() const { return flags_; }
    const StorePrice& Price() const { return price_; }
    // The product of a configuration: gold, uranium or an offer's; none for others.
    static core::Ref<ClientConsumableInap> Create(const core::Ref<InappConfig>& config);

private:
    InapFlags flags_;
    StorePrice price_;
};

// The product of any product configuration: the consumable kinds through
// ClientConsumableInap::Create, none for others or for no configuration.
class InapFactory {
public:
    static core::Ref<ClientConsumableInap> Create(const core::Ref<InappConfig>& config);
};

class GoldInap : public ClientConsumableInap {
public:
    explicit GoldInap(core::Ref<GoldInapConfig> config)
        : ClientConsumableInap(*config)
        , config_(std::move(config)) {}
    int32_t Count() const { return config_->GoldCount(); }
    int32_t SalePercent() const { return config_->SalePercent(); }
    const LazyIcon& Picture() const { return config_->Picture(); }
    void BuyAction(GameProgress& progress) override;

private:
    core::Ref<GoldInapConfig> config_;
};

class UraniumInap : public ClientConsumableInap {
public:
    explicit UraniumInap(core::Ref<UraniumInapConfig> config)
        : ClientConsumableInap(*config)
        , config_(std::move(config)) {}
    int32_t Count() const { return config_->UraniumCount(); }
    const LazyIcon& Picture() const { return config_->Picture(); }
    void BuyAction(GameProgress& progress) override;

private:
    core::Ref<UraniumInapConfig> config_;
};

// The gold and uranium lots the shop sells; nothing of it is saved.
class CurrencySection {
public:
    explicit CurrencySection(const InappCollectionData& data);
    const std::vector<core::Ref<GoldInap>>& GoldLots() const { return _goldLots; }
    const std::vector<core::Ref<UraniumInap>>& UraniumLots() const { return _uraniumLots; }

private:
    std::vector<core::Ref<GoldInap>> _goldLots;
    std::vector<core::Ref<UraniumInap>> _uraniumLots;
};

} // namespace Tarvok::Progress
