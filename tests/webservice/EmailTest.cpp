/*
 * Mails titles as attachments and checks what the loopback servers say they received. A printer
 * writes the file, the mail component sends it, and the journal fetched from the servers lists
 * envelope, headers and parts. Reading the journal empties it, so each read covers what arrived
 * since the one before. The first fixture needs no server and covers the links between the
 * components; the second prepares a working connection, which its tests then use or spoil.
 */
#include <chrono>

#include "model/OrvoBoletoFCClass.h"
#include "platform/files/Files.h"
#include "platform/net/OrvoMail.h"
#include "print/OrvoBoletoFCRelatorio.h"
#include "webservice/Fixtures.h"

namespace pelmo {
namespace {

/// Writes the index of the title to print, or nothing at all, as a run does that the user cancels.
struct StubPrinter : TOrvoBoletoFCClass {
    // When false, no file appears under NomeArquivo, and the sender has to notice that by itself.
    bool writes = true;

    void Imprimir() override {
        // The content tells which title was asked for: index 1 is the second of the list, index -1
        // the whole list.
        if (writes) WriteAllBytes(NomeArquivo(), "index " + std::to_string(IndiceImprimirIndividual));
    }
};

class Email : public RunFixture {};

TEST_F(Email, NeedsItsLinksAndATitleOfTheList) {
    Choose(cobBradesco);
    TOrvoTitulo& listed = AddTitle();
    // Generic, because the list and a single title are different types that take the same
    // arguments.
    const auto send = [](auto& sender) {
        return ErrorOf([&] { sender.EnviarEmail(u"a@example.com", u"", {}, true); });
    };
    EXPECT_EQ(send(boleto), u"Componente OrvoMail não associado");
    EXPECT_EQ(send(listed), u"Nenhum componente \"OrvoBoletoFC\" associado");

    StubPrinter printer;
    boleto.SetOrvoBoletoFC(&printer);
    {
        // Lives for this block alone. The list must report no mail component afterwards, so the
        // link has to be undone when this object goes.
        TOrvoMail mail;
        boleto.SetMAIL(&mail);
        // Built on the same boleto but not through CriarTituloNaLista, so it has no place in the
        // list.
        TOrvoTitulo stray(boleto);
        EXPECT_TRUE(Contains(send(stray), u"não está na Lista de Boletos"));
    }
    EXPECT_EQ(send(listed), u"Nenhum componente \"OrvoMail\" associado");
    // Still the value for the whole list: a failed send must not leave a single title selected.
    EXPECT_EQ(printer.IndiceImprimirIndividual, -1);
}

class LoopbackEmail : public LoopbackFixture {
protected:
    void SetUp() override {
        LoopbackFixture::SetUp();
        // Empties the title list, so it has to come before the titles are added.
        Choose(cobBradesco);
        AddTitle(u"NF-1");
        AddTitle(u"NF-2").SetValorDocumento(1234.56_brl);
        Use(stub);
        boleto.SetMAIL(&mail);
        mail.Host = u"127.0.0.1";
        mail.Port = Port("STARTTLS");
        mail.ArquivoCA = Certificate(u"ca.pem");
        mail.Username = u"mailer";
        mail.Password = kPassword;
        mail.From = u"cobranca@example.com";
    }
    void Use(TOrvoBoletoFCClass& printer) {
        boleto.SetOrvoBoletoFC(&printer);
        // Given without an extension: the attachment is boleto.html or boleto.pdf, according to
        // the format asked for.
        printer.SetNomeArquivo(directory / u"boleto");
        printer.MostrarProgresso = false;
    }
    // Asks for HTML, for which the stub's file is enough, and returns "(no error)" if the mail
    // goes out.
    Text Failure(TextView to = u"a@example.com", TextView subject = u"Boleto", const Lines& copies = {}) {
        return ErrorOf([&] { boleto.EnviarEmail(to, subject, {}, false, copies); });
    }

    // As members of the derived class, stub and mail are destroyed before boleto, which was given
    // their addresses.
    StubPrinter stub;
    TOrvoMail mail;
};

// The titles differ in amount alone, so the barcodes differ in the ten digits of the cents,
// 0000015000 against 0000123456, and in the check digit in fifth place, 8 against 2.
TEST_F(LoopbackEmail, TheReceivedPdfScansToTheBarcodesOfItsTitles) {
    const Text first = u"23798856000000150001234170001234567800567890";
    const Text second = u"23792856000001234561234170001234567800567890";
    TOrvoBoletoFCRelatorio printer;
    Use(printer);
    // With this printer a title sent alone travels as boleto_2.pdf, its place counted from one;
    // the list travels as boleto.pdf with both barcodes in order.
    boleto.ListadeBoletos[1].EnviarEmail(u"a@example.com", u"", {}, true);
    EXPECT_TRUE(Contains(JoinLines(Journal()), u"application/pdf inline boleto_2.pdf: " + second + u"\r\n"));
    boleto.EnviarEmail(u"a@example.com", u"", {}, true);
    EXPECT_TRUE(
        Contains(JoinLines(Journal()), u"application/pdf inline boleto.pdf: " + first + u" " + second + u"\r\n"));
}

TEST_F(LoopbackEmail, AccentsSurviveInEveryPart) {
    // Longer than the 75 characters that RFC 2047 allows an encoded word, so a header encoded that
    // way has to be split without cutting a character.
    const Text subject = u"Cobrança de março, com 10 € de desconto até à véspera: não perca a ocasião, é só até amanhã";
    const Text attachment = u"Condições de “pagamento” e informações da cobrança.txt";
    // The line with a single dot would end the message in SMTP unless the sender doubles it.
    WriteAllBytes(directory / attachment, "\xE7\n.\r\n");  // code page 1252, and a line that ends in LF alone
    mail.IsHTML = true;
    mail.FromName = u"Padaria São João";
    // Quotes and empty entries between separators are dropped. The tag broken over two body lines
    // must vanish whole from the plain text, while the "<" before a space is text and stays.
    boleto.EnviarEmail(u"a@example.com;  \"b@example.com\";", subject, {u"<p>Olá, <b", u"class=x>João</b>: 1 < 2</p>"},
                       false, {u"c@example.com", u""}, {directory / attachment});
    EXPECT_EQ(Journal(), (Lines{
                             u"mail cobranca@example.com > a@example.com b@example.com c@example.com",
                             u"From: Padaria São João <cobranca@example.com>",
                             u"To: a@example.com, b@example.com",
                             u"Cc: c@example.com",
                             u"Subject: " + subject,
                             uR"(text/plain: 'Olá, João: 1 < 2\r\n')",
                             uR"(text/html: '<p>Olá, <b\r\nclass=x>João</b>: 1 < 2</p>\r\n')",
                             u"text/html inline boleto.html: b'index -1'",
                             u"text/plain inline " + attachment + uR"(: b'\xc3\xa7\r\n.\r\n')",
                         }));
}

TEST_F(LoopbackEmail, AnAddressOutsideAsciiGoesOnlyToAServerThatOffersSmtpUtf8) {
    boleto.EnviarEmail(u"joão@exemplo.com.br", u"Boleto", {}, false, {u"c@example.com"});
    // Kept in a variable, because a second read would find the journal empty.
    const Lines received = Journal();
    ASSERT_GE(received.size(), 3u);
    EXPECT_EQ(Lines(received.begin(), received.begin() + 3),
              (Lines{u"mail cobranca@example.com > joão@exemplo.com.br c@example.com", u"From: cobranca@example.com",
                     u"To: joão@exemplo.com.br"}));

    // Security and port change together, as this server expects TLS from the first byte. It offers
    // no SMTPUTF8, so an accented copy or sender address is refused.
    mail.Security = MailSecurity::kTls;
    mail.Port = Port("SMTPS");
    EXPECT_EQ(Failure(u"a@example.com", u"Boleto", {u"joão@exemplo.com.br"}),
              u"Endereço de e-mail joão@exemplo.com.br: o servidor de e-mail não aceita endereços com acentos ou "
              u"letras fora do ASCII (SMTPUTF8)");
    mail.From = u"cobrança@example.com";
    EXPECT_TRUE(Contains(Failure(), u"Endereço de e-mail cobrança@example.com: "));
    EXPECT_EQ(Journal(), Lines{});
}

TEST_F(LoopbackEmail, ASecondMessageCarriesNothingOfTheFirst) {
    mail.Security = MailSecurity::kTls;
    mail.Port = Port("SMTPS");
    boleto.EnviarEmail(u"a@example.com", u"Todos", {u"Primeira"}, false, {u"c@example.com"});
    Journal();
    // IsHTML is off here, so there is no HTML body part, yet the tags are still removed from the
    // plain text. No Cc line may remain from the first message.
    boleto.ListadeBoletos[1].EnviarEmail(u"d@example.com, e@example.com", u"Um", {u"<i>Segunda</i>"}, false);
    EXPECT_EQ(Journal(), (Lines{u"mail cobranca@example.com > d@example.com e@example.com",
                                u"From: cobranca@example.com", u"To: d@example.com, e@example.com", u"Subject: Um",
                                uR"(text/plain: 'Segunda\r\n')", u"text/html inline boleto.html: b'index 1'"}));
    EXPECT_EQ(directory.Entries(), Lines{u"boleto.html"});
}

TEST_F(LoopbackEmail, AnOlderFileIsNeverAttached) {
    // Has the very name the printer would use. The send must fail as if no file existed and leave
    // this one unchanged.
    WriteAllBytes(directory / u"boleto.html", "another payer's");
    stub.writes = false;
    EXPECT_TRUE(Contains(Failure(), u"não pôde ser aberto: não existe"));
    EXPECT_EQ(Journal(), Lines{});
    EXPECT_EQ(ReadAllBytes(directory / u"boleto.html"), "another payer's");
}

TEST_F(LoopbackEmail, TextThatCouldAddHeadersOrRecipientsIsRefused) {
    // A line break would start another header or SMTP command, so it is refused in the subject and
    // in addresses alike.
    EXPECT_EQ(Failure(u"a@example.com", u"Oi\r\nBcc: x@example.com"), u"Quebra de linha não permitida em assunto");
    EXPECT_EQ(Failure(u"a@example.com\nRCPT TO:x@example.com"), u"Quebra de linha não permitida em endereço de e-mail");
    EXPECT_EQ(Failure(u"a@example.com", u"", {u"c@example.com> X"}), u"Endereço de e-mail inválido: c@example.com> X");
    EXPECT_EQ(Failure(u" ; "), u"Nenhum destinatário informado");
    EXPECT_EQ(Failure(uR"("João" <joao@example.com>)"), uR"(Endereço de e-mail inválido: "João" <joao@example.com>)");
    EXPECT_EQ(Journal(), Lines{});
}

TEST_F(LoopbackEmail, ASilentServerIsGivenUpWhenTheTimeOutEnds) {
    using namespace std::chrono_literals;
    mail.TimeOut = 2s;
    // Silent after the message's final dot, and silent from the recipient on, the message never read.
    for (const TextView to : {u"silent@example.com", u"stuck@example.com"}) {
        SCOPED_TRACE(ToUtf8(to));
        const auto start = std::chrono::steady_clock::now();
        EXPECT_TRUE(Contains(Failure(to), u"Falha no envio do e-mail: "));
        const auto took = std::chrono::steady_clock::now() - start;
        // The lower bound shows that the time-out ended the wait; the upper one is below 4 s, so a
        // second full wait would fail the test.
        EXPECT_GE(took, 2s);
        EXPECT_LT(took, 3500ms);
    }
    EXPECT_EQ(Journal(), Lines{});
}

TEST_F(LoopbackEmail, ARefusalOfTheMessageGivesTheServersOwnWords) {
    EXPECT_EQ(Failure(u"busy@example.com"),
              u"Falha no envio do e-mail: 451 4.3.0 Caixa postal ocupada, tente mais tarde");
    EXPECT_EQ(Journal(), Lines{});
}

TEST_F(LoopbackEmail, NothingIsSentUnlessServerLoginAndRecipientsAreGood) {
    // One refused recipient stops the message for the accepted one too.
    EXPECT_EQ(Failure(u"a@example.com;nobody@example.com"),
              u"Falha no envio do e-mail: o servidor recusou o destinatário nobody@example.com: 550 5.1.1 "
              u"<nobody@example.com>: Recipient address rejected: User unknown");
    // The settings spoiled from here on add up. This works because each later failure comes at an
    // earlier stage of the connection, before the wrong password is sent.
    mail.Password = u"errada";
    EXPECT_EQ(Failure(), u"Falha no envio do e-mail: Login denied");
    mail.Host = u"localhost";
    EXPECT_TRUE(Contains(Failure(), u"subject name"));
    mail.Host = u"127.0.0.1";
    mail.ArquivoCA.clear();
    EXPECT_TRUE(Contains(Failure(), u"SSL certificate problem"));
    mail.Port = Port("CLEARTEXT");
    EXPECT_TRUE(Contains(Failure(), u"STARTTLS not supported"));
    EXPECT_EQ(Journal(), Lines{});
}

}  // namespace
}  // namespace pelmo
