#pragma once

#include "local/server/backend/account.h"

/// The "Store/" endpoints: upgrades, claims on the trophy road, and boxes.
namespace tussel::StoreDesk {

/// One level at exactly its price, or a road token as both the item and the payment.
PurchaseResponse Purchase(Account& account, const PurchaseRequest& request);

AvailableResponse DailyAvailable(Account& account, const RequestBase&);
AvailableResponse VideoAvailable(Account& account, const RequestBase&);
GachaResponse OpenDailyBox(Account& account, const RequestBase&);
GachaResponse OpenVideoBox(Account& account, const RequestBase&);
GachaResponse OpenTierBox(Account& account, const RequestBase&);

ResponseBase SetSeen(Account& account, const ItemlistRequest& request);
ResponseBase SetUnseen(Account& account, const ItemlistRequest& request);

// Only in debug mode.
ResponseBase UnlockAll(Account& account, const RequestBase&);
ResponseBase ResetTimeouts(Account& account, const RequestBase&);

} // namespace tussel::StoreDesk
