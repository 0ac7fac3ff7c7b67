/*
 * Takes store purchases through the backend's two steps: a signed receipt is validated, then the
 * order is claimed with the purchaseCatalogItem script, which credits the goods. The tests build
 * and sign their own receipts, and compare the gem balance before and after. Validation ties an
 * order to one player and one product; the grant uses the order up. A claim that does not match a
 * validated order is answered with the status "refused" and leaves the balance alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "BackendFixture.h"
#include "platform/data/ReceiptSignature.h"

namespace kav::test {
namespace {

// The store's signed purchase data of one order, as the validation call carries it.
struct Receipt {
    // Order and product are also inside `data`; they are kept apart because the grant call sends
    // them on their own, without the signature.
    std::string orderId;
    std::string productId;
    // Kept as text, not as JSON, because the signature covers these exact characters.
    std::string data;
    std::string signature;
};

// A `state` of 0 is a completed purchase; the refusal test passes 1 for a cancelled one.
Receipt signedReceipt(const std::string& orderId, const std::string& productId, int state = 0) {
    const std::string data = dumpJson({{"orderId", orderId},
                                       {"packageName", "com.velmora.kav"},
                                       {"productId", productId},
                                       {"purchaseTime", 1},
                                       {"purchaseState", state},
                                       {"purchaseToken", "t"}});
    // The very string that was signed is returned. Dumping the record a second time for the
    // receipt would make the signature depend on both texts coming out alike.
    return {orderId, productId, data, signReceiptData(storeSigningKey(), data)};
}

class BackendPurchaseTest : public BackendFixture {
protected:
    // Price and currency are the same whatever the product, so the outcome here turns on the
    // receipt, the catalogue and the player.
    Answer validate(const std::string& ticket, const Receipt& receipt, const std::string& catalog) const {
        return call("ValidateGooglePlayPurchase", {{"CatalogVersion", catalog},
                                                   {"CurrencyCode", "USD"},
                                                   {"PurchasePrice", 199},
                                                   {"ReceiptJson", receipt.data},
                                                   {"Signature", receipt.signature}},
                    ticket);
    }
    // Needs an earlier `validate` by the same player for the same order and product. A refusal
    // comes back as a status in the script's answer, not as a script error.
    Json grant(const std::string& ticket, const Receipt& receipt, const std::string& catalog) const {
        return result(ticket, "purchaseCatalogItem",
                      {{"itemId", receipt.productId}, {"catalog", catalog}, {"orderId", receipt.orderId}});
    }
    std::int64_t gems(const std::string& ticket) const {
        return result(ticket, "getPlayer")["virtualCurrency"]["GM"].get<std::int64_t>();
    }
};

TEST_F(BackendPurchaseTest, AValidatedOrderIsGrantedOnceAndTheFirstCurrencyPackGivesDouble) {
    const std::string ticket = ticketFor("buyer");
    const std::int64_t before = gems(ticket);
    const Receipt first = signedReceipt("GPA.1", "com.velmora.kav.diamonds.20");
    ASSERT_EQ(validate(ticket, first, "diamondsCatalog").status, 200);
    // Reported again before its grant (a purchase left pending at the store), it validates again.
    ASSERT_EQ(validate(ticket, first, "diamondsCatalog").status, 200);
    const Json granted = grant(ticket, first, "diamondsCatalog");
    EXPECT_EQ(granted["status"], "succeeded");
    // The pack holds 20 gems and the first currency purchase doubles them to 40; the second order
    // of the same product below gives the plain 20.
    EXPECT_EQ(granted["gemsAdded"], 40);
    EXPECT_FALSE(granted.contains("cashAdded"));
    EXPECT_EQ(gems(ticket), before + 40);
    // The same order once more grants nothing, and its receipt no longer validates.
    EXPECT_EQ(grant(ticket, first, "diamondsCatalog")["status"], "refused");
    // Validation may be repeated until the grant; from then on the order counts as used, even for
    // its owner.
    EXPECT_EQ(validate(ticket, first, "diamondsCatalog").error(), "ReceiptAlreadyUsed");
    EXPECT_EQ(gems(ticket), before + 40);

    // The same product under a new order id is a new purchase.
    const Receipt second = signedReceipt("GPA.2", "com.velmora.kav.diamonds.20");
    ASSERT_EQ(validate(ticket, second, "diamondsCatalog").status, 200);
    EXPECT_EQ(grant(ticket, second, "diamondsCatalog")["gemsAdded"], 20);
    // This mark in the player's record tells that the first-purchase bonus has been spent.
    EXPECT_EQ(result(ticket, "getPlayer")["extraData"]["firstPackPurchase"], true);
}

TEST_F(BackendPurchaseTest, AForgedOrBorrowedReceiptGrantsNothing) {
    const std::string ticket = ticketFor("buyer");
    const std::string other = ticketFor("someone else");
    const std::int64_t before = gems(ticket);
    Receipt forged = signedReceipt("GPA.9", "com.velmora.kav.diamonds.1500");
    // The data stays as it was and only the signing key differs, so the key alone is the reason
    // for the refusal.
    forged.signature = signReceiptData("another key", forged.data);
    Receipt tampered = signedReceipt("GPA.8", "com.velmora.kav.diamonds.20");
    // 11 is the length of "diamonds.20". The signature still belongs to the text before the
    // change, so it no longer fits the data.
    tampered.data.replace(tampered.data.find("diamonds.20"), 11, "diamonds.1500");
    // The last three rows carry a proper signature: they are refused for the purchase state, for
    // an unknown product, and for a known product sent with the wrong catalogue.
    const struct {
        const char* what;
        Receipt receipt;
        std::string catalog;
    } refused[] = {
        {"signed with another key", forged, "diamondsCatalog"},
        {"data changed after signing", tampered, "diamondsCatalog"},
        {"a cancelled purchase", signedReceipt("GPA.7", "com.velmora.kav.diamonds.20", 1), "diamondsCatalog"},
        {"a product the catalogue does not sell", signedReceipt("GPA.6", "com.velmora.kav.gold.5"), "diamondsCatalog"},
        {"a product of another catalogue", signedReceipt("GPA.5", "com.velmora.kav.diamonds.20"), "ticketsCatalog"},
    };
    for (const auto& bad : refused) {
        EXPECT_EQ(validate(ticket, bad.receipt, bad.catalog).error(), "InvalidReceipt") << bad.what;
        // The grant is tried although validation failed, to show that a client cannot skip the
        // first step.
        EXPECT_EQ(grant(ticket, bad.receipt, bad.catalog)["status"], "refused") << bad.what;
    }
    // A receipt validated by one player is not another's to validate or to claim.
    const Receipt theirs = signedReceipt("GPA.4", "com.velmora.kav.diamonds.20");
    ASSERT_EQ(validate(other, theirs, "diamondsCatalog").status, 200);
    // The other player has validated this order but not claimed it. That is enough to bind it: the
    // owner could validate again, anyone else gets ReceiptAlreadyUsed.
    EXPECT_EQ(validate(ticket, theirs, "diamondsCatalog").error(), "ReceiptAlreadyUsed");
    EXPECT_EQ(grant(ticket, theirs, "diamondsCatalog")["status"], "refused");
    // Nor is a validated order claimable as a dearer product.
    const Receipt cheap = signedReceipt("GPA.3", "com.velmora.kav.diamonds.20");
    ASSERT_EQ(validate(ticket, cheap, "diamondsCatalog").status, 200);
    // The order is validated for the 20-gem product and claimed as the 1500-gem one, so the grant
    // must compare the claimed product with the validated one.
    EXPECT_EQ(result(ticket, "purchaseCatalogItem",
                     {{"itemId", "com.velmora.kav.diamonds.1500"}, {"catalog", "diamondsCatalog"}, {"orderId", "GPA.3"}})
                  ["status"],
              "refused");
    // GPA.3 was validated but never granted, so this also shows that validation by itself credits
    // nothing.
    EXPECT_EQ(gems(ticket), before);
}

// Both packs are bought by a player with no earlier purchase, so a bonus applied to them by
// mistake would show as doubled amounts.
TEST_F(BackendPurchaseTest, PacksGiveTheirCatalogueGoodsAndAFeaturedPackItsCard) {
    const std::string ticket = ticketFor("buyer");
    const Receipt starter = signedReceipt("GPA.10", "com.velmora.kav.starterpack.1");
    ASSERT_EQ(validate(ticket, starter, "starterPackCatalog").status, 200);
    const Json pack = grant(ticket, starter, "starterPackCatalog");
    EXPECT_EQ(pack["gemsAdded"], 100);
    EXPECT_EQ(pack["cashAdded"], 5000);
    EXPECT_EQ(pack["ticketsAdded"], 5);

    const Receipt featured = signedReceipt("GPA.11", "com.velmora.kav.featured.1");
    ASSERT_EQ(validate(ticket, featured, "featuredPackCatalog").status, 200);
    const Json bag = grant(ticket, featured, "featuredPackCatalog");
    EXPECT_EQ(bag["gemsAdded"], 100);
    EXPECT_EQ(bag["cashAdded"], 10000);
    EXPECT_TRUE(bag["cardReward"].contains("cardInfo")) << bag.dump();
    // Starter and featured packs carry no first-purchase bonus and leave the mark to the currency packs.
    EXPECT_EQ(result(ticket, "getPlayer")["extraData"]["firstPackPurchase"], false);
}

}  // namespace
}  // namespace kav::test
