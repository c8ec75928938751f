/*
 * Collects the accessor functions of the eight built-in module consumers into one
 * BuiltInConsumerAccessors for the classic edition. Only function addresses are stored, so no
 * consumer is reached until an accessor is called.
 */
#include "app/ClassicBuiltInConsumers.h"

#include "modulelibs/chart/ChartModule.h"
#include "modulelibs/details/DetailsModule.h"
#include "modulelibs/filesgen/FilesGenModule.h"
#include "modulelibs/multidata/MultiDataModule.h"
#include "modulelibs/offers/OffersModule.h"
#include "modulelibs/table/TableModule.h"
#include "modulelibs/translist/TransListModule.h"
#include "modulelibs/transmonitor/TransMonitorModule.h"

BuiltInConsumerAccessors ClassicBuiltInConsumers()
{
    BuiltInConsumerAccessors accessors;
    accessors.chart = &GetChartConsumer;
    accessors.table = &GetTableConsumer;
    accessors.transList = &GetTransListConsumer;
    accessors.details = &GetDetailsConsumer;
    accessors.offers = &GetOffersConsumer;
    accessors.filesGenerator = &GetAppFilesGeneratorConsumer;
    accessors.transactionsMonitor = &GetTransactionsMonitorConsumer;
    accessors.multiData = &GetMultiDataConsumer;
    return accessors;
}
