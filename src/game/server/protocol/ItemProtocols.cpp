/*
 * Answers the requests about the player's items: reading them, drawing and enhancing equipment,
 * and putting it on heroes. A draw is paid once and then handled piece by piece, each piece going
 * through grade, grant, package unlock, mission and season pass in turn. Handlers share the one
 * inventory behind inventory(), so a piece granted early in a draw is already owned for the pieces
 * after it. Enhancing and equipping change the stored equipment or hero, and the response hands
 * back the affected item.
 */
#include "game/common/GameHelper.h"
#include "game/server/data/InventoryDatas.h"
#include "game/server/data/UnitDatas.h"
#include "game/server/packet/ItemPackets.h"
#include "game/server/protocol/LocalProtocol.h"
#include "game/table/lobby/ItemTables.h"

namespace Game {
namespace {

LocalItems<LocalItem>& inventory() {
    return *GameLocalProtocol::getItemData().items();
}

// An enum in a request can hold a number that has no enumerator. This tells the two apart before
// the value is used as a key or a count.
template <NamedEnum E>
bool isMember(E value) {
    return enumInfo<E>().find(toInt(value)) != nullptr;
}

// Asks only the item table. Whether the player holds the item is a separate lookup in the
// inventory.
bool isEquipment(int itemId) {
    const auto row = GameLocalProtocol::findRow<ItemRow>(itemId);
    return row && row->isType(eItem::Equipment);
}

struct LocalProtocolGetItem : LocalProtocol<Req_GetItem> {
    Response answer(const Request& req) override { return {.item = inventory().find(req.itemId)}; }
};
REGISTER_PROTOCOL(LocalProtocolGetItem);

struct LocalProtocolGetItems : LocalProtocol<Req_GetItems> {
    Response answer(const Request&) override { return {.items = getItemData().items()}; }
};
REGISTER_PROTOCOL(LocalProtocolGetItems);

struct LocalProtocolGetAllItems : LocalProtocol<Req_GetAllItems> {
    Response answer(const Request&) override {
        return {
            .items = getItemData().items(), .gold = getCurrency(eCurrency::Gold), .gem = getCurrency(eCurrency::Gem)};
    }
};
REGISTER_PROTOCOL(LocalProtocolGetAllItems);

struct LocalProtocolDrawEquipmentItem : LocalProtocol<Req_DrawEquipmentItem> {
    Response answer(const Request& req) override {
        // Both values have to be known here, since the count sets the price and also bounds the
        // loop below.
        if (!isMember(req.drawType) || !isMember(req.drawCount))
            return error(eLocalProtocolError::FailedFindRow);
        // The response points at the draw shop whose counter the pieces move, so it shows the
        // count after the whole draw.
        Response res{.drawShop = getShopData().drawShop()};
        const int price = tableOf<ShopSettingTable>().getEquipmentDrawPrice(req.drawType, toInt(req.drawCount));
        // The price covers the whole draw and is taken before the first piece. A count of 10 pays
        // once and then runs the loop ten times.
        if (!tryUseCurrency(req.drawType, price, res.currency, res.isNewClearMission))
            return error(eLocalProtocolError::NotEnoughCurrency);
        for (int piece = 0; piece < toInt(req.drawCount); ++piece)
            drawPiece(req.drawType, res);
        return res;
    }

    // Draws one piece and adds what it brings to `res`. Missions and season pass experience
    // therefore advance per piece, not per request.
    static void drawPiece(eEquipmentItemDrawType drawType, Response& res) {
        const bool isPremium = drawType == eEquipmentItemDrawType::Premium;
        const int id = tableOf<EquipmentWeightTable>().draw(drawType);
        eGrade grade = tableOf<EquipmentGradeTable>().getBaseGrade(id);
        // The test on isPremium comes first so that normal draws leave the premium counter alone.
        // The guarantee only lifts a grade: one above Legendary stays as drawn.
        if (isPremium && countPremiumDraw(*res.drawShop))
            grade = std::max(grade, eGrade::Legendary);
        res.results.add(grant(id, grade));

        // Runs for a duplicate too, and new package ids gather in the response over all the
        // pieces.
        unlockPackageShopItem(ePackageShopUnlockType::Item, id, &res.newPackageShopIds);
        checkMission(eMission::Draw, res.isNewClearMission);
        addSeasonPassReservedExp(isPremium ? eSeasonPassExp::SpecialDraw : eSeasonPassExp::NormalDraw);
    }

    // Whether this draw is the guaranteed one.
    static bool countPremiumDraw(LocalDrawShop& shop) {
        // Read before the counter changes. The guaranteed draw resets the counter instead of
        // adding to it, so the next run starts from the reset state.
        const bool isGuaranteed =
            shop.isMaxPremiumDrawCount(getSetting(ShopSettingRow::eType::DrawNumberUntilLegendary));
        if (isGuaranteed)
            shop.resetPremiumDrawCount();
        else
            shop.incPremiumDrawCount();
        return isGuaranteed;
    }

    // Gives the piece itself the first time and a fragment after that. The fragment is chosen by
    // the final grade, so a guaranteed duplicate yields the fragment of the raised grade. The
    // result names the drawn equipment in both cases, and a fragment id marks the duplicate.
    static EquipmentDrawResult grant(int equipmentId, eGrade grade) {
        if (!inventory().isExist(equipmentId)) {
            inventory().add(equipmentId, {eItem::Equipment, 0}, 1, grade, true);
            return {equipmentId, grade};
        }
        const int fragmentId = GameTableHelper::instance().findEquipmentFragmentItem(grade);
        inventory().add(fragmentId, {eItem::EquipmentFragment, 0}, 1, grade, true);
        return {equipmentId, grade, fragmentId};
    }
};
REGISTER_PROTOCOL(LocalProtocolDrawEquipmentItem);

struct LocalProtocolEnhanceEquipment : LocalProtocol<Req_EnhanceEquipment> {
    Response answer(const Request& req) override {
        const LocalItemPtr equipment = inventory().find(req.equipmentId);
        // This refusal carries the id as an argument, which the plain error() cannot do.
        if (!equipment || !isEquipment(req.equipmentId))
            return Res_LocalData::createError<Response>(eLocalProtocolError::FailedFindItem, Args(req.equipmentId));
        // Comes before the row lookup, so a piece at the top grade gets its own error and not a
        // missing row.
        if (GameHelper::isMaxGrade(static_cast<eGrade>(equipment->grade())))
            return error(eLocalProtocolError::NoMoreUpgrade);
        // The row is keyed by the current grade and holds the cost of leaving it: a piece at grade
        // 2 pays by row 2 and ends at grade 3.
        const auto row = findRow<EquipmentEnhanceRow>(equipment->grade());
        if (!row)
            return error(eLocalProtocolError::FailedFindRow);
        if (inventory().getCount(row->fragmentId()) < row->fragmentValue())
            return error(eLocalProtocolError::NotEnoughItem);

        Response res{.equipment = equipment, .fragment = inventory().find(row->fragmentId())};
        // Payment is the last step that can refuse. Fragments and grade change only after it, so a
        // refusal leaves both as they were.
        if (!tryUseCurrency(eCurrency::Gold, row->goldValue(), res.gold, res.isNewClearMission))
            return error(eLocalProtocolError::NotEnoughGold);
        // The lookup above can give null, so the fragments are used up only when there is an item
        // to take them from.
        if (res.fragment)
            res.fragment->use(row->fragmentValue());
        equipment->setGrade(equipment->grade() + 1);
        return res;
    }
};
REGISTER_PROTOCOL(LocalProtocolEnhanceEquipment);

struct LocalProtocolEquipEquipment : LocalProtocol<Req_EquipEquipment> {
    Response answer(const Request& req) override {
        const auto hero = getData<LocalHeroData>().findHero(req.heroId);
        if (!hero || !isEquipment(req.equipmentId))
            return error(eLocalProtocolError::FailedFindItem);
        // A full hero is no error: the response succeeds with slot -1 and the hero is left
        // unchanged.
        const bool isFull = hero->equipmentCount() >= Define::MAX_EQUIP_EQUIPMENT_COUNT;
        return {.equipment = inventory().find(req.equipmentId),
                .heroLevel = hero->level(),
                .slotIndex = isFull ? -1 : hero->equipEquipment(req.equipmentId)};
    }
};
REGISTER_PROTOCOL(LocalProtocolEquipEquipment);

struct LocalProtocolExchangeEquipment : LocalProtocol<Req_ExchangeEquipment> {
    Response answer(const Request& req) override {
        const auto hero = getData<LocalHeroData>().findHero(req.heroId);
        if (!hero || !isEquipment(req.exchangeEquipmentId))
            return error(eLocalProtocolError::FailedFindItem);
        return {.newEquipment = inventory().find(req.exchangeEquipmentId),
                .heroLevel = hero->level(),
                .slotIndex = hero->exchangeEquipment(req.currentEquipmentId, req.exchangeEquipmentId),
                .oldEquipmentId = req.currentEquipmentId};
    }
};
REGISTER_PROTOCOL(LocalProtocolExchangeEquipment);

struct LocalProtocolGetEquipmentItems : LocalProtocol<Req_GetEquipmentItems> {
    Response answer(const Request& req) override {
        Response res;
        // An unknown hero gives an empty list, not an error. Otherwise the entries follow the
        // hero's own order of ids.
        if (const auto hero = getData<LocalHeroData>().findHero(req.heroId))
            for (const int id : hero->getEquipmentIds())
                res.equipmentItems.push_back(inventory().find(id));
        return res;
    }
};
REGISTER_PROTOCOL(LocalProtocolGetEquipmentItems);

} // namespace
} // namespace Game
