/*
 * Checks that the module has a symbol for each native entry that the wrappers name. An entry of a
 * template joins Entry::All() only once the code using it is instantiated, so explicit
 * instantiations and UseCopyConstructors force that for containers and records. The test then
 * compares the total and looks up each name. A new container or record belongs in these lists too,
 * or entries that nothing else here uses stay unchecked.
 */
#include "services/cloud/app_configuration.h"
#include "services/cloud/assets.h"
#include "services/cloud/network_time.h"
#include "services/cloud/storage.h"
#include "services/core/application.h"
#include "services/core/host.h"
#include "services/identity/session.h"
#include "services/legal/consents.h"
#include "services/legal/eraser.h"
#include "services/legal/privacy_web.h"
#include "services/legal/summary.h"
#include "services/legal/tos_dialog.h"
#include "services/marketing/ads.h"
#include "services/marketing/push_notifications.h"
#include "services/telemetry/analytics.h"
#include "services/telemetry/game_logs.h"

#include <gmock/gmock.h>

namespace tussel::services {

// A template lists only the entries that are used, so this uses them all.
template class NativeList<"StringList", std::string>;
template class NativeList<"ByteList", std::uint8_t>;
template class NativeList<"GameLogItems", GameLogs::Item>;
// The end behaviour is part of the type: without the last argument this would instantiate a
// different class.
template class NativeList<"ConsentItems", Consents::Consent, AtEnd::SaysFinished>;
template class NativeList<"ConsentSections", Consents::Section, AtEnd::SaysFinished>;
template class NativeMap<"StringDict", std::string, std::string>;
template class NativeMap<"VariantDict", std::string, Variant>;
template class NativeMap<"NetworkProviderDict", NetworkProvider, std::string>;
template class NativeMap<"OtherPlayerDict", std::string, OtherPlayer>;
template class NativeMap<"AssetsInfoDict", std::string, Assets::Info, AtEnd::SaysFinished>;

namespace {

// Returning by value from a const reference needs the copy constructor, so instantiating this
// function instantiates that as well.
template <class T> T Copy(const T& record) {
    return record;
}

template <class... Records> void UseCopyConstructors() {
    (static_cast<void>(&Copy<Records>), ...);
}

TEST(EntryTables, EveryStubResolvesInTheModule) {
    UseCopyConstructors<StringList, ByteList, GameLogItems, ConsentItems, ConsentSections, StringDict, VariantDict,
                        NetworkProviderDict, OtherPlayerDict, AssetsInfoDict, PlayerData, OtherPlayerData,
                        Eraser::Erasure, Summary::Response>();

    // The library's 552, less the deletes of the four builders that have no instances, and the host's two.
    EXPECT_EQ(Entry::All().size(), 552u - 4 + 2);
    // The total of 550 catches an entry that is absent from the list, and this loop catches a
    // wrong name in one that is present.
    for (const Entry* entry : Entry::All()) {
        EXPECT_NE(FindModuleSymbol(entry->Symbol()), nullptr) << entry->Symbol();
    }
}

} // namespace
} // namespace tussel::services
