/*
 * Fetches the consents of an account and sends the player's answers back. GetConsents delivers a
 * vector of Consent records, each with its own Sections, and UpdateAnswer names a consent by id
 * and version together with the new answer. Both requests share one error handler type, which
 * receives a code and a message. The service is built from an identity session.
 */
#pragma once

/// The consents that the publisher keeps for an account, and the player's answers to them.

#include "services/containers/native_list.h"
#include "services/identity/identity_session_base.h"

namespace tussel::services {

class Consents : public ServiceProxy<"Consents"> {
public:
    enum class Answer { NotAnswered, Obsolete, Yes, No };
    // OtherError is 2 here but 1 in Eraser and Summary, so these codes cannot be cast between
    // services.
    enum class ErrorCode { NetworkError, InvalidParameters, OtherError };

    // Value stands for services::Text, because the method Text() hides the type of that name
    // inside this class.
    class Section : public Record<"Consents_Section"> {
        using Value = services::Text;

    public:
        using List = NativeList<"ConsentSections", Section, AtEnd::SaysFinished>;
        using Record::Record;
        Section(const Value& id, const Value& text, const Value& locale, const Value& url)
            : Record(New<"new_0", RAISE>(id, text, locale, url)) {}

        Property<Value> Id() const { return Field<"Id", Value>(); }
        Property<Value> Text() const { return Field<"Text", Value>(); }
        Property<Value> Locale() const { return Field<"Locale", Value>(); }
        Property<Value> Url() const { return Field<"Url", Value>(); }
    };

    /// Its lists and its map are read and written whole, as copies.
    class Consent : public Record<"Consents_Consent"> {
    public:
        using List = NativeList<"ConsentItems", Consent, AtEnd::SaysFinished>;
        using Record::Record;
        // Sends all seven values in one native call, so a failure leaves no half-filled record
        // with the caller.
        Consent(const Text& id, const Text& version, Consents::Answer answer, const std::vector<Section>& sections,
                const TextMap& properties, const TextList& grants, std::int64_t modified)
            : Record(New<"new_0", RAISE>(id, version, answer, sections, properties, grants, modified)) {}

        Property<Text> Id() const { return Field<"Id", Text>(); }
        Property<Text> Version() const { return Field<"Version", Text>(); }
        // The type is written Consents::Answer because this method hides the plain name within
        // Consent.
        Property<Consents::Answer> Answer() const { return Field<"Answer", Consents::Answer>(); }
        Property<std::vector<Section>> Sections() const { return Field<"Sections", std::vector<Section>>(); }
        Property<TextMap> Properties() const { return Field<"Properties", TextMap>(); }
        // To add one grant, take the list with Get(), change it and hand it back with Set().
        // Changing the list alone leaves the record as it was.
        Property<TextList> Grants() const { return Field<"Grants", TextList>(); }
        Property<std::int64_t> Modified() const { return Field<"Modified", std::int64_t>(); }
    };

    using GetConsentsSuccessCallback = Handler<"GetConsentsSuccessCallback", void(std::vector<Consent>)>;
    using UpdateAnswerSuccessCallback = Handler<"UpdateAnswerSuccessCallback", void()>;
    using ErrorCallback = Handler<"ErrorCallback", void(ErrorCode, const std::string& message)>;

    // Outcomes names the three handler types that the two requests below pass. A request with a
    // new type of handler needs that type added here.
    explicit Consents(const IdentitySessionBase& session)
        : ServiceProxy(New<"new", RAISE>(session),
                       Outcomes<UpdateAnswerSuccessCallback, GetConsentsSuccessCallback, ErrorCallback>()) {}

    void GetConsents(const Text& locale, const GetConsentsSuccessCallback& onSuccess,
                     const ErrorCallback& onError) const {
        Start<"GetConsents", RAISE>(locale, onSuccess, onError);
    }
    // The signature takes any Answer, NotAnswered and Obsolete included. Success carries no data,
    // so fetch the consents again to see the stored state.
    void UpdateAnswer(const Text& consentId, const Text& consentVersion, Answer answer,
                      const UpdateAnswerSuccessCallback& onSuccess, const ErrorCallback& onError) const {
        Start<"UpdateAnswer", RAISE>(consentId, consentVersion, answer, onSuccess, onError);
    }
};

using ConsentItems = Consents::Consent::List;
using ConsentSections = Consents::Section::List;

} // namespace tussel::services
