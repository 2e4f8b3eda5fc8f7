// Orders and receipts. Only the stand-in host's notices, under "standin/", make anything paid.
#include "server/requests/Store.h"

namespace server {
namespace {

// An order is "unpaid", "paid" or "delivered". It keeps the goods that were on offer when it was made.
const Tables tables(R"(
    CREATE TABLE IF NOT EXISTS orders (
        id TEXT PRIMARY KEY, account INTEGER, product TEXT, goods TEXT, state TEXT, peer TEXT);
    CREATE INDEX IF NOT EXISTS orders_by_account ON orders (account, state);
    CREATE TABLE IF NOT EXISTS deliveries (ticket TEXT, order_id TEXT, account INTEGER, PRIMARY KEY (ticket, order_id));
    CREATE TABLE IF NOT EXISTS receipts (receipt TEXT PRIMARY KEY, product TEXT, order_id TEXT, peer TEXT);
    CREATE TABLE IF NOT EXISTS receipt_holders (receipt TEXT PRIMARY KEY, purchase TEXT, account INTEGER);
)");
/// The stand-in phone store sells to anyone: a receipt is the address's that asked for it.
const AddedColumn soldTo("receipts", "peer", "TEXT");
/// A channel's notice, which anyone may send for any account, makes an order that is the sending address's.
const AddedColumn noticedFrom("orders", "peer", "TEXT");
const AddedColumn deliveredTo("deliveries", "account", "INTEGER");
const AddedColumn heldBy("receipt_holders", "account", "INTEGER");

/// Unpaid orders that an account may have at once; asking for more drops the oldest, which nobody will pay now.
constexpr int mostUnpaidOrders = 20;
constexpr std::int64_t deliveryLimit = 100;
/// The tickets whose deliveries an account keeps for a repeat: one for each device that may have lost a reply.
constexpr int ticketsKept = 8;
/// The game's text of its paid-order deliveries, under which the late ones are handed to it.
constexpr const char* deliveriesKept = "paid orders";
/// The game's tickets and purchase ids are a few dozen letters; one far longer is none of its own.
constexpr std::size_t longestId = 64;

std::string shortId(const Request& request, const std::string& field) {
    std::string id = request.text(field);
    if (id.size() > longestId) throw Refusal{Code::Refused};
    return id;
}

/// `noticedFrom` is the address of a notice without a token that made the order, "" for the account's own.
std::string addOrder(const Request& request, std::int64_t account, const Json& offer,
                     const std::string& noticedFrom = "") {
    request.db.change(
        "DELETE FROM orders WHERE account = ?1 AND state = 'unpaid' AND rowid NOT IN "
        "(SELECT rowid FROM orders WHERE account = ?1 AND state = 'unpaid' ORDER BY rowid DESC LIMIT ?2)",
        account, mostUnpaidOrders - 1);
    const std::string id = randomToken();
    request.db.change("INSERT INTO orders VALUES (?, ?, ?, ?, 'unpaid', NULLIF(?, ''))", id, account,
                      offer.value("shortname", ""), offer.value("prop_data", ""), noticedFrom);
    return id;
}

void markPaid(const Request& request, const std::string& id, std::int64_t account, const Json& offer, bool delivered) {
    request.db.change("UPDATE orders SET state = ? WHERE id = ?", std::string(delivered ? "delivered" : "paid"), id);
    if (offer.at("type") == monthCardOffer) startMonthCard(request, account);
}

Json beginOrder(const Request& request) {
    const auto account = request.account();
    const Json& offer = offerWith(request, "id", request.number("type"));
    if (isUsedUp(request, account, offer)) return reply(Code::AlreadyDone);
    return success(
        {{"Order", addOrder(request, account, offer)}, {"Subject", offer.at("name")}, {"Price", priceOf(offer)}});
}

/// A channel's payment has no order before its notice.
std::string channelOrder(const Request& request) {
    const auto account = request.number("user");
    if (!request.db.first("SELECT id FROM accounts WHERE id = ?", account)) throw Refusal{Code::Refused};
    return addOrder(request, account, offerWith(request, "id", request.number("payid")), request.peer);
}

Json paymentNotice(const Request& request) {
    const std::string id = request.form.contains("order") ? request.text("order") : channelOrder(request);
    const auto order = request.db.first("SELECT * FROM orders WHERE id = ?", id);
    if (!order) throw Refusal{Code::Refused};
    const Json& offer = offerWith(request, "shortname", order->text("product"));
    const auto account = order->number("account");
    if (order->text("state") != "unpaid" || isUsedUp(request, account, offer)) throw Refusal{Code::AlreadyDone};
    // The game continues the level on the host's word, and never asks for that order.
    markPaid(request, id, account, offer, offer.at("type") == continueOffer);
    return success();
}

/// An empty list would end the game's wait for a payment, so none is an error.
/// A ticket that has had a delivery gets the same one again: its reply never reached the save.
/// One delivery holds at most `deliveryLimit` orders, the oldest paid first, and "More" says that others wait, so that
/// an account that has let thousands pile up cannot hold the other players up while one reply is made.
Json deliverOrders(const Request& request) {
    const auto account = request.account();
    const std::string ticket = shortId(request, "ticket");
    const auto due = request.db.query(
        "SELECT * FROM orders WHERE account = ? AND state = 'paid' ORDER BY rowid LIMIT ?", account, deliveryLimit);
    const auto repeated = request.db.query(
        "SELECT orders.* FROM deliveries JOIN orders ON id = order_id WHERE orders.account = ? AND ticket = ?", account,
        ticket);
    Json orders = Json::array();
    for (const Row& order : repeated.empty() ? due : repeated) {
        orders.push_back({{"subject", order.text("product")}, {"prop_data", order.text("goods")}});
        request.db.change("UPDATE orders SET state = 'delivered' WHERE id = ?", order.text("id"));
        if (!ticket.empty())
            request.db.change("INSERT OR IGNORE INTO deliveries VALUES (?, ?, ?)", ticket, order.text("id"), account);
    }
    if (orders.empty()) return reply(Code::NoData);
    if (ticket.empty()) return success({{"Data", orders}});
    request.db.change(
        "DELETE FROM deliveries WHERE account = ?1 AND ticket NOT IN (SELECT ticket FROM deliveries WHERE account = ?1 "
        "GROUP BY ticket ORDER BY MAX(rowid) DESC LIMIT ?2)",
        account, ticketsKept);
    const bool more =
        request.db.first("SELECT id FROM orders WHERE account = ? AND state = 'paid' LIMIT 1", account).has_value();
    Json answer = success({{"Data", orders}, {"Ticket", ticket}, {"More", more ? 1 : 0}});
    // Kept as the account's other claims are, under the ticket, so that an install of the account that lost it is
    // handed the delivery until one says that its save has taken it in. The first answer stands for its repeats; as
    // many tickets are kept as for a repeat.
    request.db.change(
        "INSERT OR IGNORE INTO claim_answers (account, what, claim, answer, asked) VALUES (?1, ?2, ?3, ?4, ?2)",
        account, std::string(deliveriesKept), ticket, answer.dump());
    request.db.change(
        "DELETE FROM claim_answers WHERE account = ?1 AND what = ?2 AND claim NOT IN (SELECT claim FROM "
        "claim_answers WHERE account = ?1 AND what = ?2 ORDER BY rowid DESC LIMIT ?3)",
        account, std::string(deliveriesKept), ticketsKept);
    return answer;
}

Json issueReceipt(const Request& request) {
    offerWith(request, "shortname", request.text("product"));
    const std::string receipt = randomToken();
    request.db.change("INSERT INTO receipts VALUES (?, ?, '', ?)", receipt, request.text("product"), request.peer);
    return success({{"Receipt", receipt}});
}

Json checkReceipt(const Request& request) {
    const auto account = request.account();
    const std::string receipt = request.text("receipt");
    const auto issued = request.db.first("SELECT * FROM receipts WHERE receipt = ?", receipt);
    if (!issued) return reply(Code::Refused);
    const Json& offer = offerWith(request, "shortname", issued->text("product"));
    const bool isNew = issued->text("order_id").empty();
    // A once-only offer is sold once, whichever road the payment takes.
    if (isNew && isUsedUp(request, account, offer)) return reply(Code::AlreadyDone);
    const std::string id = isNew ? addOrder(request, account, offer) : issued->text("order_id");
    // The game keeps a receipt, under its own id for the purchase, until it has saved the goods, so the same pair
    // checked again by the same account means that the answer was lost. Anyone else checking it again gets nothing,
    // not even the order.
    const std::string purchase = shortId(request, "order");
    if (isNew) {
        markPaid(request, id, account, offer, true);
        request.db.change("UPDATE receipts SET order_id = ? WHERE receipt = ?", id, receipt);
        if (!purchase.empty())
            request.db.change("INSERT INTO receipt_holders VALUES (?, ?, ?)", receipt, purchase, account);
    }
    const bool isHolder =
        static_cast<bool>(request.db.first("SELECT id FROM orders WHERE id = ? AND account = ?", id, account));
    const bool isOwnRepeat =
        isHolder && !purchase.empty() &&
        request.db.first("SELECT receipt FROM receipt_holders WHERE receipt = ? AND purchase = ?", receipt, purchase);
    return success({{"PropData", isNew || isOwnRepeat ? offer.value("prop_data", "") : ""},
                    {"Receipt", receipt},
                    {"Transactionid", isHolder ? id : ""},
                    {"Price", std::to_string(priceOf(offer))},
                    {"PropId", issued->text("product")}});
}

const Route routes[] = {
    {"beforepay", beginOrder},         {"standin/pay", paymentNotice}, {"load", 6, deliverOrders},
    {"standin/receipt", issueReceipt}, {"iospaycheck", checkReceipt},
};

}  // namespace

bool isUsedUp(const Request& request, std::int64_t account, const Json& offer) {
    const int type = offer.at("type");
    if (type == monthCardOffer) return holdsMonthCard(request, account);
    return (type == newbieOffer || type == timeLimitedOffer || type == roomSkinOffer) &&
           request.db.first("SELECT id FROM orders WHERE account = ? AND product = ? AND state != 'unpaid'", account,
                            offer.value("shortname", ""));
}

}  // namespace server
