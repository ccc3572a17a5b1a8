#!/usr/bin/python3
"""Runs a command while stand-ins for the banks and for a mail provider listen on loopback.

    servers.py COMMAND [ARGUMENT...]

The servers judge what they receive with Python's own TLS, XML, JSON and MIME code. The command finds them through:

    PELMO_TEST_CERTIFICATES   folder with ca.pem, client.pem, client.key and client.pfx
    PELMO_TEST_HTTPS_PORT     Caixa, Banco do Brasil, Itaú, their token endpoints and /journal
    PELMO_TEST_PROXY_PORT     an HTTP proxy that wants a login
    PELMO_TEST_STARTTLS_PORT, PELMO_TEST_SMTPS_PORT, PELMO_TEST_CLEARTEXT_PORT   mail; only the first offers SMTPUTF8

The certificate names 127.0.0.1 alone, so "localhost" reaches the same servers under a wrong name. A title's document
number can ask for a mishap (see MISHAPS). A POST to /journal answers what the servers saw since the last one.
"""

import asyncio
import base64
import email
import email.policy
import gzip
import hashlib
import json
import logging
import os
import re
import secrets
import select
import socket
import ssl
import subprocess
import sys
import tempfile
import threading
import warnings
from datetime import date
from decimal import Decimal
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from pathlib import Path
from urllib.parse import parse_qs, urlsplit
from xml.etree import ElementTree

from aiosmtpd.smtp import SMTP, AuthResult

LOOPBACK = "127.0.0.1"
PASSWORD = "s3nha-secreta"  # of every login, client secret and key file
BENEFICIARY_CNPJ = "12345678000195"

SOAP = "http://schemas.xmlsoap.org/soap/envelope/"
CAIXA = "http://caixa.example/sibar"
BANCO_DO_BRASIL = "http://middleware.example/schemas/bws_registro_cbr/Recursos/XSD/Schema.xsd"

journal = []
tokens = []


class Refusal(Exception):
    """The request is not what the service expects."""


def require(condition, reason):
    if not condition:
        raise Refusal(reason)


def basic(user):
    return "Basic " + base64.b64encode(f"{user}:{PASSWORD}".encode()).decode()


def make_certificates(folder):
    def openssl(arguments):
        subprocess.run(["openssl", *arguments.split()], cwd=folder, check=True, capture_output=True)

    new = "req -x509 -days 2 -newkey ec -pkeyopt ec_paramgen_curve:P-256"
    signed = f"{new} -CA ca.pem -CAkey ca.key -addext basicConstraints=CA:FALSE"
    secret = f"pass:{PASSWORD}"
    openssl(f"{new} -noenc -subj /CN=test-ca -keyout ca.key -out ca.pem")
    openssl(f"{signed} -noenc -subj /CN=bank -addext subjectAltName=IP:{LOOPBACK} -keyout server.key -out server.pem")
    openssl(f"{signed} -passout {secret} -subj /CN=beneficiary -keyout client.key -out client.pem")
    openssl(f"pkcs12 -export -in client.pem -inkey client.key -passin {secret} -passout {secret} -out client.pfx")


def tls_context(folder):
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(folder / "server.pem", folder / "server.key")
    context.load_verify_locations(folder / "ca.pem")
    context.verify_mode = ssl.CERT_OPTIONAL
    return context


# The banks. Each service checks a request and gives the title's key with the reply that registers it.


def soap_message(headers, body, action):
    require(headers["Content-Type"] == "text/xml; charset=utf-8", "content type")
    require(headers["SOAPAction"] == f'"{action}"', "SOAP action")
    return ElementTree.fromstring(body).find(f"{{{SOAP}}}Body")[0]


def caixa(headers, body, service, operations):
    operation = headers["SOAPAction"].strip('"')
    require(operation in operations, "operation of another service")
    message = soap_message(headers, body, operation)
    require(message.tag == f"{{{CAIXA}/{service}}}SERVICO_ENTRADA", "root element")
    header, data = message.find(f"{{{CAIXA}}}HEADER"), message.find(f"DADOS/{operation}")
    require(header.findtext("OPERACAO") == operation, "operation")

    number = data.findtext(".//NOSSO_NUMERO")
    due, cents = "0" * 8, 0
    if (title := data.find("TITULO")) is not None:
        require_caixa_title(title)
        due = date.fromisoformat(title.findtext("DATA_VENCIMENTO")).strftime("%d%m%Y")
        cents = int(Decimal(title.findtext("VALOR")) * 100)
    signed = f"{int(data.findtext('CODIGO_BENEFICIARIO')):07}{number}{due}{cents:015}{BENEFICIARY_CNPJ}"
    digest = base64.b64encode(hashlib.sha256(signed.encode()).digest()).decode()
    require(header.findtext("AUTENTICACAO") == digest, "digest")

    return data.findtext(".//NUMERO_DOCUMENTO", number), f"""<?xml version="1.0" encoding="utf-8"?>
        <soapenv:Envelope xmlns:soapenv="{SOAP}"><soapenv:Body>
        <m:SERVICO_SAIDA xmlns:m="{CAIXA}/{service}" xmlns:sibar_base="{CAIXA}">
        <sibar_base:HEADER><OPERACAO>{operation}</OPERACAO></sibar_base:HEADER>
        <COD_RETORNO>00</COD_RETORNO><MSG_RETORNO>Operação efetuada</MSG_RETORNO>
        <DADOS><{operation}><NOSSO_NUMERO>{number}</NOSSO_NUMERO></{operation}></DADOS>
        </m:SERVICO_SAIDA></soapenv:Body></soapenv:Envelope>"""


def require_caixa_title(title):
    """What Caixa's manual asks of a title's fields: their sizes, and ISENTO with no date and a value of zero."""
    interest = title.find("JUROS_MORA")
    if interest.findtext("TIPO") == "ISENTO":
        require(interest.find("DATA") is None and Decimal(interest.findtext("VALOR")) == 0, "ISENTO")
    sizes = {"NUMERO_DOCUMENTO": 11, "NOME": 40, "RAZAO_SOCIAL": 40, "LOGRADOURO": 40, "BAIRRO": 15, "CIDADE": 15}
    for tag, size in sizes.items():
        require(all(len(element.text or "") <= size for element in title.iter(tag)), tag)
    messages = title.findall("FICHA_COMPENSACAO/MENSAGENS/MENSAGEM")
    require(len(messages) <= 2 and all(len(message.text) <= 40 for message in messages), "messages")


def caixa_maintenance(headers, body):
    operations = ("INCLUI_BOLETO", "ALTERA_BOLETO", "BAIXA_BOLETO")
    return caixa(headers, body, "manutencao_cobranca_bancaria/boleto/externo", operations)


def caixa_consultation(headers, body):
    return caixa(headers, body, "consulta_cobranca_bancaria/boleto", ("CONSULTA_BOLETO",))


def banco_do_brasil(headers, body):
    require(headers["Authorization"] == f"Bearer {tokens[-1]}", "token")
    message = soap_message(headers, body, "registrarBoleto")
    require(message.tag == f"{{{BANCO_DO_BRASIL}}}requisicao", "root element")
    number = message.findtext(f"{{{BANCO_DO_BRASIL}}}textoNumeroTituloCliente")
    sizes = {"nomePagador": 60, "textoEnderecoPagador": 60, "nomeMunicipioPagador": 20, "nomeBairroPagador": 20,
             "nomeAvalistaTitulo": 60, "textoMensagemBloquetoOcorrencia": 220}
    for tag, size in sizes.items():
        require(len(message.findtext(f"{{{BANCO_DO_BRASIL}}}{tag}") or "") <= size, tag)
    return message.findtext(f"{{{BANCO_DO_BRASIL}}}textoNumeroTituloBeneficiario"), f"""
        <SOAP-ENV:Envelope xmlns:SOAP-ENV="{SOAP}"><SOAP-ENV:Body><ns0:resposta xmlns:ns0="{BANCO_DO_BRASIL}">
        <ns0:codigoRetornoPrograma>0</ns0:codigoRetornoPrograma>
        <ns0:textoNumeroTituloCobrancaBb>{number}</ns0:textoNumeroTituloCobrancaBb>
        </ns0:resposta></SOAP-ENV:Body></SOAP-ENV:Envelope>"""


def require_itau_title(title):
    """The codes of Itaú's registration: documents as digits, and each kind with the member that carries its value."""
    documents = (title["pagador"]["cpf_cnpj_pagador"], title["sacador_avalista"]["cpf_cnpj_sacador_avalista"])
    require(all(re.fullmatch(r"(\d{11}|\d{14})?", document) for document in documents), "documents as digits")
    require(title["titulo_aceite"] in ("S", "N"), "acceptance")
    interest = title["juros"]
    values = {1: "valor_juros", 3: "percentual_juros", 5: None}
    require(interest["tipo_juros"] in values, "kind of interest")
    require(all(name == values[interest["tipo_juros"]] for name in interest if name.endswith("_juros")
                and name not in ("tipo_juros", "data_juros")), "interest's value")
    fine = title["multa"]
    values = {1: "valor_multa", 2: "percentual_multa", 3: None}
    require(all(name == values[fine["tipo_multa"]] for name in fine if name.endswith("_multa")
                and name not in ("tipo_multa", "data_multa")), "fine's value")
    require(title["recebimento_divergente"]["tipo_autorizacao_recebimento"] in ("1", "2", "3", "4"), "authorisation")


def itau(headers, body):
    expected = [
        ("Accept", "application/vnd.itau"),
        ("access_token", tokens[-1]),
        ("itau-chave", "J1234567"),
        ("identificador", BENEFICIARY_CNPJ),
        ("Content-Type", "RAW"),
    ]
    require([line for line in headers.items() if line[0] in dict(expected)] == expected, "header lines")
    title = json.loads(body.decode("ascii"))
    require_itau_title(title)
    reply = {"pagador": {"nome_razao_social_pagador": title["pagador"]["nome_pagador"]}}
    return title["identificador_titulo_empresa"], json.dumps(reply, ensure_ascii=False)


SERVICES = {
    "/sibar/ManutencaoCobrancaBancaria/Boleto/Externo": caixa_maintenance,
    "/sibar/ConsultaCobrancaBancaria/Boleto": caixa_consultation,
    "/registrarBoleto": banco_do_brasil,
    "/router-gateway-app/public/codigo_barras/registro": itau,
}

MISHAPS = {
    "HTTP202": lambda bank, reply: bank.answer(202, reply),
    "HTTP203": lambda bank, reply: bank.answer(203, reply),
    "REFUSED": lambda bank, reply: bank.answer(422, json.dumps({"codigo": "422", "mensagem": f"No {tokens[-1:]}"})),
    "QUOTING": lambda bank, reply: bank.answer(200, json.dumps({"codigo_mensagem_erro": f"No {tokens[-1:]}"})),
    "REDIRECT": lambda bank, reply: bank.answer(307, "", {"Location": bank.path}),
    "GZIP": lambda bank, reply: bank.answer_gzip(reply.encode()),
    "BOMB": lambda bank, reply: bank.answer_gzip(b" " * (32 << 20)),
    "GARBAGE": lambda bank, reply: bank.answer(200, b"<a {\x00\xff\xfe"),
    "STALL": lambda bank, reply: bank.rfile.read(),
    "CUT_HEADERS": lambda bank, reply: bank.hang_up(b"HTTP/1.1 200 OK\r\nContent-"),
    "ERROR_PAGE": lambda bank, reply: bank.answer(500, "<html>Internal Server Error</html>"),
    "FAULT": lambda bank, reply: bank.answer(500, f"""<soapenv:Envelope xmlns:soapenv="{SOAP}"><soapenv:Body>
        <soapenv:Fault><faultcode>soapenv:Server</faultcode><faultstring>Convênio não encontrado</faultstring>
        </soapenv:Fault></soapenv:Body></soapenv:Envelope>"""),
    "REFUSED_200": lambda bank, reply: bank.answer(200, json.dumps({"codigo": "400", "mensagem": "Erro de validação",
        "campos": [{"campo": "cep_pagador", "mensagem": "CEP inválido", "valor": "0"}]}, ensure_ascii=False)),
    "MESSAGE_500": lambda bank, reply: bank.answer(500, json.dumps({"mensagem": "Serviço indisponível"},
                                                                   ensure_ascii=False)),
}

# The token reply of each client ID.
TOKEN_REPLIES = {
    "client": lambda token: (200, json.dumps({"access_token": token, "expires_in": 3600})),
    "no-expiry": lambda token: (200, json.dumps({"access_token": token, "expires_in": None})),
    "no-token": lambda token: (200, json.dumps({"expires_in": 3600})),
    "cut-short": lambda token: (200, f'{{"access_token": "{token}'),
    "injector": lambda token: (200, json.dumps({"access_token": f"{token}\r\nX-Injected: 1"})),
    "unknown": lambda token: (401, json.dumps({"error_description": f"invalid_client {PASSWORD}"})),
    "bad-scope": lambda token: (400, json.dumps({"error": "invalid_scope"})),
}

# The token endpoint's misbehaviour for each client ID.
TOKEN_MISHAPS = {
    "silent": lambda bank: bank.rfile.read(),
    "hang-up": lambda bank: bank.hang_up(b""),
    "garbage": lambda bank: bank.answer(200, b"<a {\x00\xff\xfe"),
    "failing": lambda bank: bank.answer(500, "<html>Internal Server Error</html>"),
}


class QuietHandler(BaseHTTPRequestHandler):
    def log_message(self, *arguments):
        pass

    def answer(self, status, body, headers=None):
        body = body.encode() if isinstance(body, str) else body
        self.send_response(status)
        for name, value in {"Content-Length": len(body), **(headers or {})}.items():
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write(body)


class Bank(QuietHandler):
    def do_POST(self):
        url = urlsplit(self.path)
        body = self.rfile.read(int(self.headers["Content-Length"]))
        if url.path == "/journal":
            seen = "\n".join(journal)
            journal.clear()
            return self.answer(200, seen)
        if certificate := self.connection.getpeercert():
            journal.append(f"certificate {certificate['subject'][0][0][1]}")
        try:
            if url.path in SERVICES:
                self.register(SERVICES[url.path], body)
            else:
                self.issue_token(url, body)
        except (Refusal, LookupError, AttributeError, TypeError, ValueError, SyntaxError) as error:
            journal.append(f"bad request: {error!r}")
            self.answer(400, "")

    def register(self, service, body):
        key, reply = service(self.headers, body)
        journal.append(f"{service.__name__} {key}")
        MISHAPS.get(key, lambda bank, reply: bank.answer(200, reply))(self, reply)

    def issue_token(self, url, body):
        # The grant goes in the form's body, as OAuth (RFC 6749 4.4.2) and Banco do Brasil's manual (4.1) ask.
        require(not url.query, "grant in the URL")
        require(self.headers["Content-Type"] == "application/x-www-form-urlencoded", "content type")
        form = parse_qs(body.decode("ascii"), strict_parsing=True)
        require(form["grant_type"] == ["client_credentials"], "grant")
        require(self.headers["Cache-Control"] == "no-cache", "cache control")
        client = {basic(client): client for client in TOKEN_REPLIES | TOKEN_MISHAPS}[self.headers["Authorization"]]
        journal.append(f"{url.path} {form['scope'][0]}")
        if client in TOKEN_MISHAPS:
            return TOKEN_MISHAPS[client](self)
        tokens.append("token-" + secrets.token_hex(8))
        self.answer(*TOKEN_REPLIES[client](tokens[-1]))

    def hang_up(self, reply):
        self.wfile.write(reply)
        self.wfile.flush()
        self.close_connection = True

    def answer_gzip(self, body):
        require("gzip" in self.headers["Accept-Encoding"], "gzip not offered")
        self.answer(200, gzip.compress(body), {"Content-Encoding": "gzip"})


class Proxy(QuietHandler):
    def do_CONNECT(self):
        if self.headers["Proxy-Authorization"] != basic("proxy"):
            return self.answer(407, "", {"Proxy-Authenticate": 'Basic realm="proxy"'})
        journal.append("proxy")
        with socket.create_connection((LOOPBACK, int(self.path.rpartition(":")[2]))) as server:
            self.answer(200, "")
            other = {server: self.connection, self.connection: server}
            while data := (source := select.select(other, [], [])[0][0]).recv(65536):
                other[source].sendall(data)


class HttpServer(ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        if not isinstance(sys.exception(), OSError):  # clients hang up on purpose
            super().handle_error(request, client_address)


def serve_http(handler, context=None):
    server = HttpServer((LOOPBACK, 0), handler)
    if context:
        server.socket = context.wrap_socket(server.socket, server_side=True, do_handshake_on_connect=False)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server.server_port


# The mail provider.


def scan_barcodes(pdf):
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run(["pdftoppm", "-r", "300", "-gray", "-", f"{folder}/page"], input=pdf, check=True)
        scan = subprocess.run(["zbarimg", "--quiet", "--raw", *sorted(Path(folder).iterdir())], capture_output=True)
    return " ".join(scan.stdout.decode().split())


def describe(part):
    kind, name = part.get_content_type(), part.get_filename()
    if part.get_content_maintype() == "text":
        # Without its charset a text is US-ASCII (RFC 2046 4.1.2); its lines end in CR LF before encoding (RFC 2045 6.8).
        require(part.get_param("charset") == "utf-8", "charset")
        require(not re.search(rb"\r(?!\n)|(?<!\r)\n", part.get_payload(decode=True)), "CR LF")
    if name is None:
        return f"{kind}: {part.get_content()!r}"
    require(part["Content-Description"] == name, "description")
    content = part.get_payload(decode=True)
    summary = scan_barcodes(content) if kind == "application/pdf" else repr(content[:15])
    return f"{kind} {part.get_content_disposition()} {name}: {summary}"


class Mailbox:
    """A recipient's name can ask for a mishap: "nobody" is refused; after the message, "busy" is refused for now and
    "silent" gets no answer, nor does anything after it; "stuck" stops the server from reading at its RCPT."""

    async def handle_RCPT(self, server, session, envelope, address, options):
        if address.startswith("nobody@"):
            return f"550 5.1.1 <{address}>: Recipient address rejected: User unknown"
        if address.startswith("stuck@"):
            server.transport.pause_reading()
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        if any(address.startswith("silent@") for address in envelope.rcpt_tos):
            await asyncio.sleep(3600)
        if any(address.startswith("busy@") for address in envelope.rcpt_tos):
            return "451 4.3.0 Caixa postal ocupada, tente mais tarde"
        require(session.authenticated, "login")
        # Bytes outside ASCII only where the client said SMTPUTF8 (RFC 6531 3.2), which this server offers on STARTTLS.
        require(envelope.content.isascii() or envelope.smtp_utf8, "7-bit lines")
        require(not re.search(rb"(?<!\r)\n", envelope.content), "CR LF lines")
        content = envelope.content.decode() if envelope.smtp_utf8 else envelope.content.decode("ascii")
        message = email.message_from_string(content, policy=email.policy.default)
        require(message["Date"].datetime and message["Message-ID"], "date and identifier")
        require(not any(part.defects for part in message.walk()), "MIME structure")
        journal.append(f"mail {envelope.mail_from} > {' '.join(envelope.rcpt_tos)}")
        journal.extend(f"{name}: {message[name]}" for name in ("From", "To", "Cc", "Subject") if name in message)
        journal.extend(describe(part) for part in message.walk() if not part.is_multipart())
        return "250 OK"


def log_in(server, session, envelope, mechanism, login):
    if not server.transport.get_extra_info("ssl_object"):
        journal.append("password in the clear")
    return AuthResult(success=(login.login, login.password) == (b"mailer", PASSWORD.encode()), handled=False)


def serve_smtp(starttls=None, tls=None):
    def session():
        return SMTP(Mailbox(), hostname="mail", tls_context=starttls, authenticator=log_in, auth_require_tls=False,
                    enable_SMTPUTF8=starttls is not None)

    loop = asyncio.new_event_loop()
    server = loop.run_until_complete(loop.create_server(session, LOOPBACK, 0, ssl=tls))
    threading.Thread(target=loop.run_forever, daemon=True).start()
    return server.sockets[0].getsockname()[1]


def main(command):
    logging.disable()  # every refused handshake would be logged with its traceback
    warnings.simplefilter("ignore")
    with tempfile.TemporaryDirectory() as folder:
        make_certificates(folder)
        context = tls_context(Path(folder))
        settings = {
            "CERTIFICATES": folder,
            "HTTPS_PORT": serve_http(Bank, context),
            "PROXY_PORT": serve_http(Proxy),
            "STARTTLS_PORT": serve_smtp(starttls=context),
            "SMTPS_PORT": serve_smtp(tls=context),
            "CLEARTEXT_PORT": serve_smtp(),
        }
        environment = os.environ | {f"PELMO_TEST_{name}": str(value) for name, value in settings.items()}
        return subprocess.run(command, env=environment).returncode


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]) if sys.argv[1:] else __doc__)
