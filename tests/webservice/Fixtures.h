#pragma once

#include "model/OrvoBoleto.h"
#include "support/Support.h"

namespace pelmo {

/// A run whose files go to a directory of its own, with the clock at 15 March 2024, 10:20:30.
class RunFixture : public ::testing::Test {
protected:
    /// Chooses the bank, empties the title list and describes the beneficiary.
    void Choose(TOrvoTipoCobranca banco);
    /// R$ 150,00 due on 15 March 2021, with nothing optional. The number is also its "seu número".
    TOrvoTitulo& AddTitle(TextView number = u"123");
    /// The same with a guarantor, interest, a fine, two discounts, messages and limits for the payment.
    TOrvoTitulo& AddFullTitle();

    StoppedClock clock;
    TempDirectory directory;
    TOrvoBoleto boleto;
    TOrvoWebService& service = boleto.Configuracoes.WebService;
};

/// A run that talks to servers.py, under which the test program has to be started.
class LoopbackFixture : public RunFixture {
protected:
    static constexpr TextView kPassword = u"s3nha-secreta";

    void SetUp() override;
    /// "127.0.0.1:" and the port of the banks' server.
    static Text Host();
    static int Port(const std::string& server);
    static Text Certificate(TextView name);
    /// What the servers saw since the last call.
    static Lines Journal();
};

}  // namespace pelmo
