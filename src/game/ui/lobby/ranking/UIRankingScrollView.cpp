/*
 * Fills the scrolling list of ranked players, one item for each entry, and tells an empty list
 * from one that could not be read. Each item gives the first three ranks a medal and a coloured
 * bar, and the others a number. The two free functions, toPlainName and rankRewardText, also serve
 * the player's own row, so that both show names and rewards alike.
 */
#include "game/ui/lobby/ranking/UIRankingScrollView.h"

#include "game/common/ResourceIds.h"
#include "game/helper/GameResourceHelper.h"
#include "game/table/GameTableHelper.h"
#include "game/table/lobby/AccountTables.h"
#include "game/text/StringHelper.h"

namespace Game {

REGISTER_COMPONENT(UIRankingScrollView);
REGISTER_COMPONENT(UIRankingScrollItem);

namespace {

// U+202A to U+202E and U+2066 to U+2069, which reorder the text after them, so that "\u202Eevil" would show as "live".
bool isDirectionControl(std::string_view text) {
    // In UTF-8 these characters take three bytes: U+202E is E2 80 AE and U+2066 is E2 81 A6. The
    // size check keeps the reads inside a text that ends early.
    if (text.size() < 3 || text[0] != '\xE2')
        return false;
    // A plain char may be signed, and 0xAA would then be negative and fail the range test.
    const auto last = static_cast<unsigned char>(text[2]);
    return (text[1] == '\x80' && last >= 0xAA && last <= 0xAE) || (text[1] == '\x81' && last >= 0xA6 && last <= 0xA9);
}

} // namespace

std::string toPlainName(std::string name) {
    // Line breaks and tabs become spaces. Taking the byte as unsigned keeps the bytes of
    // multi-byte characters, which are 0x80 and above, out of the test.
    std::ranges::replace_if(
        name, [](unsigned char c) { return c < ' '; }, ' ');
    std::string plain;
    // The skip of two and the loop's own step together pass over the three bytes of a control.
    for (std::size_t at = 0; at < name.size(); ++at) {
        if (isDirectionControl(std::string_view(name).substr(at)))
            at += 2;
        else
            plain += name[at];
    }
    return plain;
}

std::string rankRewardText(int rank) {
    return tableOf<RankingRewardTable>().existRow(rank) ? StringHelper::toX(rowOf<RankingRewardRow>(rank)->rewardGem())
                                                        : "";
}

void UIRankingScrollView::initialize(const BaseData& data) {
    Dispose();
    const Data& list = data.as<Data>();
    for (const auto& entry : list.rankDatas.e_datas()) {
        UIRankingScrollItem::Data item;
        item.rankData = entry;
        addItem(item);
    }
    // An empty list counts as empty only when it was read; otherwise one of the two failure notes
    // takes its place.
    m_empty->setActive(isEmpty() && list.state == eRankingList::Read);
    m_unreachable->setActive(list.state == eRankingList::Unreachable);
    m_unreadable->setActive(list.state == eRankingList::Unreadable);
}

void UIRankingScrollItem::describe(Fields<UIRankingScrollItem>& f) {
    using Self = UIRankingScrollItem;
    f("m_bg", &Self::m_bg)("m_rankIcon", &Self::m_rankIcon)("m_rank", &Self::m_rank);
    f("m_userName", &Self::m_userName)("m_point", &Self::m_point)("m_rewardGem", &Self::m_rewardGem);
}

void UIRankingScrollItem::initialize(UIScrollView& scrollView, const BaseData& data, int itemIndex) {
    UIScrollItem::initialize(scrollView, data, itemIndex);
    const FirebaseRankData& entry = *data.as<Data>().rankData;
    setRank(entry.rank);
    m_userName->text = toPlainName(entry.userName());
    m_point->text = std::to_string(entry.point());
    m_rewardGem->text = rankRewardText(entry.rank);
    // A rank without a reward gives an empty text, and its object is hidden.
    m_rewardGem->object().setActive(!m_rewardGem->text.empty());
}

void UIRankingScrollItem::setRank(int rank) const {
    using enum eResource;
    static constexpr std::array bars{Bar_Rank_Gold, Bar_Rank_Silver, Bar_Rank_Bronze};
    static constexpr std::array medals{Icon_RankMedal01, Icon_RankMedal02, Icon_RankMedal03};
    // Ranks count from 1, as rank - 1 is the index. Rank 3 takes the last medal, and rank 4 gets
    // the normal bar and its number.
    const bool hasMedal = rank <= std::ssize(medals);
    m_bg->sprite = GameResourceHelper::getInstance()->getSprite(hasMedal ? bars.at(rank - 1) : Bar_Rank_Normal);
    m_rankIcon->object().setActive(hasMedal);
    m_rank->object().setActive(!hasMedal);
    if (hasMedal)
        m_rankIcon->sprite = GameResourceHelper::getInstance()->getSprite(medals.at(rank - 1));
    else
        m_rank->text = std::to_string(rank);
}

} // namespace Game
