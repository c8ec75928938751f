#pragma once
// A module library as a source of alert arguments about instruments: each numeric value the
// library shows of an instrument (last price, change, volume, bid, ask...) is an argument, named
// by the value's id and the instrument's ticker, whether or not a window shows it now. While
// alerts use an argument the source follows its instrument on the running provider and hands
// every new value to the alert module, so an alert keeps its instrument when a window moves to
// another one or closes. The alert module calls Add/RemoveArgumentUsage on its own threads and
// the provider delivers on its thread: the usage counts live under the named lock, and the
// provider is asked to add or remove the receiver only outside it, since a removal waits for a
// delivery that may be taking the lock.

#include "platform/base/SafeCriticalSection.h"
#include "platform/modules/AlertExprArgDesc.h"
#include "platform/modules/Asset.h"
#include "platform/modules/DSProp.h"
#include "platform/modules/IAlertArgumentSource.h"
#include "platform/modules/IQuotesReceiver.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class IAlertModule;
class ProviderBase;

class InstrumentAlertArguments : public IAlertArgumentSource, public IQuotesReceiver
{
public:
    // A value an argument id stands for: its caption, the feed's series it reads and its decimals.
    struct Field
    {
        QString caption;
        ESeriesID series;
        int decimals;
    };
    // What the library offers: the field of an argument id, none for an id that is no argument.
    struct Catalogue
    {
        QString description;
        std::function<std::optional<Field>(int argumentId)> find;

        // The argument a value of the instrument stands for; invalid for an id that is no argument.
        AlertExprArgDesc Describe(const QString& moduleName, const Asset& asset, int argumentId) const;
    };
    // The provider that resolves an instrument by its ticker, and the alert module that takes
    // the values; either may be missing (then nothing is followed or delivered).
    struct Services
    {
        std::function<ProviderBase*()> provider;
        std::function<IAlertModule*()> alerts;

        // The application's default provider and alert module, asked at each use.
        static Services OfApplication();
    };

    InstrumentAlertArguments(QString moduleName, Catalogue catalogue, Services services);
    ~InstrumentAlertArguments() override;

    AlertExprArgDesc Describe(const Asset& asset, int argumentId) const
    {
        return m_catalogue.Describe(m_moduleName, asset, argumentId);
    }

    void PublishArgumentValues(std::shared_ptr<const AlertExprArgList> values) override;
    void NotifyArgumentDestroyed(const AlertExprArgDesc& argument) override;
    bool IsArgumentValid(const AlertExprArgDesc& argument) override;
    bool AddArgumentUsage(const AlertExprArgDesc& argument) override;
    void RemoveArgumentUsage(const AlertExprArgDesc& argument) override;

    // Provider thread.
    void OnQuote(const Asset& asset, const CurrentState& state) override;

    // Stops following every instrument and forgets the usage (the library shuts down).
    void StopFollowing();
    int UsageCount(const AlertExprArgDesc& argument) const;

private:
    struct Followed
    {
        Asset asset;
        // Argument id -> the arguments' usage count.
        std::map<int, int> fields;
        // Argument id -> the last value handed on, so that an unchanged one is not sent again.
        std::map<int, double> lastValues;
    };

    std::optional<Asset> Resolve(const QString& ticker) const;

    const QString m_moduleName;
    const Catalogue m_catalogue;
    const Services m_services;
    mutable SafeCriticalSection m_lock;
    // Ticker -> what alerts use of that instrument.
    std::map<QString, Followed> m_followed;
};
