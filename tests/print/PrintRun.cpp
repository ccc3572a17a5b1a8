/*
 * Sets up the run that the print tests share, and the helpers that fill it, lay it out and read
 * the result back. The constructor ties a bank's sample, a boleto and a printer together in one
 * temporary directory; Crowd() then loads a title with long texts, and Prepare() turns the run
 * into a document for one layout. Field() finds texts in that document by the name of their marks.
 * The rest makes numbered lines and pictures for the tests to feed in.
 */
#include "print/PrintRun.h"

#include "platform/files/Files.h"
#include "platform/report/ImageFormats.h"
#include "print/OrvoBoletoFCRelatorioFr.h"

namespace pelmo {

// Runs each EveryLayout test once for each of these eight layouts. A new layout is covered only
// after it is added here.
INSTANTIATE_TEST_SUITE_P(, EveryLayout,
                         ::testing::Values(lPadrao, lCarne, lFatura, lPadraoEntrega, lReciboTopo, lPadraoEntrega2,
                                           lFaturaDetal, lTermica80mm));

// `titulo` is a reference and has to be bound here. The comma operator configures the boleto
// first, then adds the title and binds to it; `boleto` and `sample` are declared earlier, so they
// already exist.
PrintRun::PrintRun() : titulo((sample.Configure(boleto), AddTitle())) {
    printer.SetOrvoBoleto(&boleto);
    printer.MostrarProgresso = false;
    printer.SetDirLogo(directory.Path());
    // A base name without an extension: tests find boletos.pdf and boletos.html next to each
    // other.
    printer.SetNomeArquivo(directory / u"boletos");
}

void PrintRun::Crowd(TOrvoTitulo& crowded) {
    // The cedente, the bank's instructions and the software house belong to the run, so crowding
    // one title lengthens these texts on the slips of all the others too.
    TOrvoCedente& cedente = boleto.Cedente;
    cedente.Nome = u"COOPERATIVA AGROINDUSTRIAL DOS PRODUTORES DE CAFÉ DO SUL DE MINAS LTDA";
    cedente.FantasiaCedente = u"Café das Gerais";
    cedente.Logradouro = u"Avenida Presidente Juscelino Kubitschek de Oliveira";
    cedente.Complemento = u"Bloco B, sala 1204";
    cedente.Telefone = u"(41) 3333-4444";
    boleto.Banco.OrientacoesBanco() = {u"SAC: 0800 000 0000 (informações, reclamações, sugestões e elogios)",
                                       u"Para pessoas com deficiência auditiva ou de fala: 0800 000 0001",
                                       u"Ouvidoria: 0800 000 0002", u"www.banco.example"};
    printer.SoftwareHouse = u"Sistemas Exemplo Ltda";

    crowded.NumeroDocumento = u"NF-2024/000123456-001";
    crowded.SetValorDocumento(98765432.10_brl);
    crowded.LocalPagamento = u"Pagável em qualquer banco, casa lotérica ou correspondente bancário até o vencimento";
    crowded.Sacado.NomeSacado = u"MARIA DA CONCEIÇÃO APARECIDA DE ALBUQUERQUE WANDERLEY CAVALCANTI E ÁVILA";
    crowded.Sacado.Logradouro = u"Rua Desembargador Eliseu Guilherme de Figueiredo Mascarenhas";
    crowded.Sacado.Bairro = u"Jardim Nossa Senhora Auxiliadora";
    crowded.UsoBanco = u"8650";
    crowded.Competencia = u"03/2024";
    crowded.Mensagem = NumberedLines(5);
    crowded.Detalhamento = NumberedLines(20);
    crowded.Verso = true;
    AddTerms(crowded);
    AddGuarantor(crowded);

    // Both logos are real files in the test's directory. A second call writes the same two again,
    // so crowding several titles adds no further files.
    crowded.ArquivoLogoEmp = directory / u"empresa.jpg";
    WriteAllBytes(crowded.ArquivoLogoEmp, JpegLogo());
    WriteAllBytes(printer.ArquivoLogo(), BmpLogo(0x2060C0));
}

report::Document PrintRun::Prepare(TOrvoBolLayOut layout) {
    // The layout stays set on the printer after this call, so files generated later in the same
    // test use it too.
    printer.LayOut = layout;
    // value() throws if there is no document, so a test never goes on with an empty one.
    return TOrvoBoletoFCRelatorioFr(printer).Prepare([](size_t, size_t) { return true; }).value();
}

Text Field(const report::Document& document, std::string_view name) {
    Text lines;
    for (const report::Page& page : document.pages) {
        for (const report::Mark& mark : page) {
            // The separator goes in only once something has been collected: "Linha 1" on one page
            // and "Linha 2" on the next give "Linha 1|Linha 2". A name that no mark bears gives an
            // empty text.
            if (mark.name == name) lines += (lines.empty() ? u"" : u"|") + document.texts.at(mark.content);
        }
    }
    return lines;
}

Lines NumberedLines(int count) {
    Lines lines;
    for (int i = 1; i <= count; ++i) lines.push_back(u"Linha " + IntToStr(i));
    return lines;
}

std::string FromHex(std::string_view hex) {
    std::string bytes;
    for (size_t i = 0; i < hex.size(); i += 2) {
        // Allows one space before a pair, never inside one or at the end. In "0A FF" the step from
        // 0 to 2 lands on the space, moves on to 3 and reads FF.
        if (hex[i] == ' ') ++i;
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    }
    return bytes;
}

std::string BmpLogo(std::uint32_t colour) {
    return report::EncodeBmp({180, 40, std::vector(180 * 40, colour)});
}

std::string JpegLogo() {
    return FromHex(
        "FFD8FFE000104A46494600010100000100010000FFDB0043000302020302020303030304030304050805050404050A070706080C0A0C"
        "0C0B0A0B0B0D0E12100D0E110E0B0B1016101113141515150C0F171816141812141514FFDB00430103040405040509050509140D0B0D"
        "1414141414141414141414141414141414141414141414141414141414141414141414141414141414141414141414141414FFC00011"
        "080008000803011100021101031101FFC40014000100000000000000000000000000000007FFC4001410010000000000000000000000"
        "0000000000FFC4001501010100000000000000000000000000000708FFC40014110100000000000000000000000000000000FFDA000C"
        "03010002110311003F00041FAE07FFD9");
}

}  // namespace pelmo
