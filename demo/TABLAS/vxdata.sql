-- The company data of Distribuciones Ebro: customers, products, units, provinces and sales invoices.
SET NAMES utf8mb4;

CREATE TABLE CLIENTES (
    CLI_CODIGO CHAR(6) PRIMARY KEY, CLI_NOMBRE CHAR(40), CLI_NIF CHAR(12), CLI_DIRECC CHAR(50),
    CLI_CODPOS CHAR(5), CLI_CIUDAD CHAR(30), CLI_PROVIN CHAR(20), CLI_TELEFO CHAR(15), CLI_EMAIL CHAR(50),
    CLI_LIMITE DECIMAL(12,2) DEFAULT 0, CLI_ALTA DATE NULL, CLI_ACTIVO TINYINT(1) DEFAULT 1);
INSERT INTO CLIENTES VALUES
    ('000001', 'Supermercados La Alameda, S.L.', 'B26318542', 'Avenida de la Paz 88', '26004', 'Logroño', 'La Rioja', '941 225 310', 'compras@laalameda.example', 12000.00, '2019-03-11', 1),
    ('000002', 'Restaurante El Fogón de Laura', 'B26477120', 'Calle Laurel 17', '26001', 'Logroño', 'La Rioja', '941 203 944', 'laura@elfogon.example', 3500.00, '2020-06-02', 1),
    ('000003', 'Hotel Los Arcos de Haro', 'A26098731', 'Plaza de la Paz 4', '26200', 'Haro', 'La Rioja', '941 310 552', 'reservas@losarcos.example', 8000.00, '2018-11-20', 1),
    ('000004', 'Frutas Hermanos Ibáñez', 'B31552860', 'Calle Mayor 102', '31500', 'Tudela', 'Navarra', '948 821 377', 'pedidos@hnosibanez.example', 5000.00, '2021-01-15', 1),
    ('000005', 'Cafetería Plaza Mayor', 'E50964218', 'Plaza del Pilar 9', '50003', 'Zaragoza', 'Zaragoza', '976 392 140', 'cafeteria@plazamayor.example', 1500.00, '2022-09-05', 1),
    ('000006', 'Ultramarinos Peña e Hijos', 'B09443651', 'Calle de Vitoria 215', '09007', 'Burgos', 'Burgos', '947 481 026', 'ultramarinos@pena.example', 2500.00, '2017-04-27', 1),
    ('000007', 'Catering Sabores del Ebro, S.A.', 'A26774409', 'Polígono El Sequero, nave 31', '26509', 'Agoncillo', 'La Rioja', '941 437 880', 'catering@saboresebro.example', 20000.00, '2016-02-08', 1),
    ('000008', 'Pastelería Dulce Aroma', 'B01239874', 'Calle Dato 23', '01005', 'Vitoria-Gasteiz', 'Álava', '945 135 662', 'dulcearoma@correo.example', 1800.00, '2023-05-30', 1),
    ('000009', 'Autoservicio Nuria Calvo', '16582347K', 'Calle del Río 5', '26500', 'Calahorra', 'La Rioja', '941 131 408', 'nuria.calvo@correo.example', 1200.00, '2021-10-12', 1),
    ('000010', 'Bar Casa O''Donnell', 'B31907745', 'Calle San Nicolás 41', '31001', 'Pamplona', 'Navarra', '948 220 195', 'barodonnell@correo.example', 900.00, '2015-07-01', 0);

CREATE TABLE PRODUCTOS (
    PRO_CODIGO CHAR(10) PRIMARY KEY, PRO_NOMBRE CHAR(50), PRO_UNIDAD CHAR(2), PRO_PRECIO DECIMAL(10,2) DEFAULT 0,
    PRO_IVA DECIMAL(5,2) DEFAULT 21, PRO_EXISTE DECIMAL(10,2) DEFAULT 0, PRO_MINIMO DECIMAL(10,2) DEFAULT 0);
INSERT INTO PRODUCTOS VALUES
    ('ACE-0005', 'Aceite de oliva virgen extra, garrafa 5 l', 'UD', 31.40, 10.00, 84, 40),
    ('ACE-0001', 'Aceite de oliva virgen extra, botella 1 l', 'UD', 7.15, 10.00, 236, 120),
    ('VIN-CR75', 'Vino tinto crianza D.O.Ca. Rioja, 75 cl', 'CJ', 46.80, 21.00, 52, 30),
    ('VIN-JV75', 'Vino tinto joven D.O.Ca. Rioja, 75 cl', 'CJ', 27.60, 21.00, 18, 25),
    ('VIN-BL75', 'Vino blanco D.O.Ca. Rioja, 75 cl', 'CJ', 31.20, 21.00, 41, 20),
    ('PIM-0250', 'Pimientos del piquillo, lata 250 g', 'UD', 2.35, 10.00, 410, 200),
    ('ESP-0500', 'Espárragos blancos de Navarra, bote 500 g', 'UD', 6.90, 10.00, 95, 120),
    ('CHA-0001', 'Chorizo riojano sarta, pieza 1 kg', 'KG', 9.75, 10.00, 63, 30),
    ('QUE-CAM3', 'Queso camerano semicurado, pieza 3 kg', 'KG', 14.20, 10.00, 12, 15),
    ('ALU-0500', 'Alubias caparronas, paquete 500 g', 'UD', 3.60, 10.00, 180, 100),
    ('HAR-0001', 'Harina de trigo, paquete 1 kg', 'UD', 0.95, 4.00, 320, 150),
    ('LEC-0001', 'Leche entera, brik 1 l', 'LT', 0.98, 4.00, 540, 600);

-- Units of sale, kept with the quick table editor (menu Otros, Unidades de venta).
CREATE TABLE UNIDADES (
    UNI_CODIGO CHAR(2) PRIMARY KEY, UNI_NOMBRE CHAR(30), UNI_DECIMA CHAR(1) DEFAULT 'N',
    UNI_FACTOR DECIMAL(8,2) DEFAULT 1);
INSERT INTO UNIDADES VALUES
    ('UD', 'Unidad', 'N', 1), ('CJ', 'Caja', 'N', 12), ('KG', 'Kilogramo', 'S', 1), ('LT', 'Litro', 'S', 1);

-- The provinces that the customers' form validates its province through (a paged lookup,
-- FORMS\PROVINCIAS.BRW); a province no longer in use stays, not active.
CREATE TABLE PROVINCIAS (
    PRV_CODIGO CHAR(2) PRIMARY KEY, PRV_NOMBRE CHAR(30), PRV_ACTIVA TINYINT(1) DEFAULT 1,
    UNIQUE KEY PRV_NOMBRE (PRV_NOMBRE));
INSERT INTO PROVINCIAS VALUES
    ('01', 'Álava', 1),
    ('02', 'Albacete', 1),
    ('03', 'Alicante', 1),
    ('04', 'Almería', 1),
    ('05', 'Asturias', 1),
    ('06', 'Ávila', 1),
    ('07', 'Badajoz', 1),
    ('08', 'Barcelona', 1),
    ('09', 'Burgos', 1),
    ('10', 'Cáceres', 1),
    ('11', 'Cádiz', 1),
    ('12', 'Cantabria', 1),
    ('13', 'Castellón', 1),
    ('14', 'Ceuta', 1),
    ('15', 'Ciudad Real', 1),
    ('16', 'Córdoba', 1),
    ('17', 'Cuenca', 1),
    ('18', 'Girona', 1),
    ('19', 'Granada', 1),
    ('20', 'Guadalajara', 1),
    ('21', 'Guipúzcoa', 1),
    ('22', 'Huelva', 1),
    ('23', 'Huesca', 1),
    ('24', 'Islas Baleares', 1),
    ('25', 'Jaén', 1),
    ('26', 'La Coruña', 1),
    ('27', 'La Rioja', 1),
    ('28', 'Las Palmas', 1),
    ('29', 'León', 1),
    ('30', 'Lleida', 1),
    ('31', 'Lugo', 1),
    ('32', 'Madrid', 1),
    ('33', 'Málaga', 1),
    ('34', 'Melilla', 1),
    ('35', 'Murcia', 1),
    ('36', 'Navarra', 1),
    ('37', 'Ourense', 1),
    ('38', 'Palencia', 1),
    ('39', 'Pontevedra', 1),
    ('40', 'Salamanca', 1),
    ('41', 'Santa Cruz de Tenerife', 1),
    ('42', 'Segovia', 1),
    ('43', 'Sevilla', 1),
    ('44', 'Soria', 1),
    ('45', 'Tarragona', 1),
    ('46', 'Teruel', 1),
    ('47', 'Toledo', 1),
    ('48', 'Valencia', 1),
    ('49', 'Valladolid', 1),
    ('50', 'Vizcaya', 1),
    ('51', 'Zamora', 1),
    ('52', 'Zaragoza', 1),
    ('99', 'Extranjero (sin uso)', 0);

-- Sales invoices: the header (numbered, the customer, the totals; voided invoices are marked,
-- not removed) and its lines, numbered within each invoice. Invoices 1 and 2 start the book.
CREATE TABLE FACTURAS (
    FAC_NUMERO INT PRIMARY KEY, FAC_FECHA DATE NULL, FAC_CODCLI CHAR(6), FAC_NETO DECIMAL(12,2) DEFAULT 0,
    FAC_IVA DECIMAL(12,2) DEFAULT 0, FAC_TOTAL DECIMAL(12,2) DEFAULT 0, FAC_ANULAD TINYINT(1) DEFAULT 0)
    ENGINE=InnoDB;
INSERT INTO FACTURAS VALUES
    (1, '2026-12-21', '000001', 125.60, 12.56, 138.16, 0),
    (2, '2026-12-22', '000002', 93.60, 19.66, 113.26, 0);
CREATE TABLE FACTURAS_LIN (
    LIN_NUMERO INT, LIN_ITEM INT, LIN_CODPRO CHAR(10), LIN_DESCRI CHAR(50), LIN_CANTID DECIMAL(10,2) DEFAULT 0,
    LIN_PRECIO DECIMAL(10,2) DEFAULT 0, LIN_IVA DECIMAL(5,2) DEFAULT 0, LIN_MONTO DECIMAL(12,2) DEFAULT 0,
    PRIMARY KEY (LIN_NUMERO, LIN_ITEM)) ENGINE=InnoDB;
INSERT INTO FACTURAS_LIN VALUES
    (1, 1, 'ACE-0005', 'Aceite de oliva virgen extra, garrafa 5 l', 4, 31.40, 10.00, 125.60),
    (2, 1, 'VIN-CR75', 'Vino tinto crianza D.O.Ca. Rioja, 75 cl', 2, 46.80, 21.00, 93.60);

-- The products as an invoice line names them: the line's product lookup returns LIN_CODPRO.
CREATE VIEW PRODUCTOS_VENTA AS
    SELECT PRO_CODIGO AS LIN_CODPRO, PRO_NOMBRE, PRO_PRECIO, PRO_IVA FROM PRODUCTOS;

-- Payroll. Workers, their groups and shifts; the payroll concepts, whose formulas are scripts; the
-- constants, holidays and other payrolls that formulas read; the variations typed for a period;
-- and what an update writes: a receipt per worker and period (numbered per branch), a history line
-- per concept, observations, memos, the period row of each branch and the worker columns that a
-- formula changed (so that a reversal can put them back). Logical columns are TINYINT(1); dates
-- are DATE; times of day are "hh:mm" texts.
CREATE TABLE NMGRUPO (GTR_CODIGO CHAR(4) PRIMARY KEY, GTR_DESCRI CHAR(40)) ENGINE=InnoDB;
INSERT INTO NMGRUPO VALUES ('0001', 'Almacén'), ('0002', 'Oficina');
CREATE TABLE NMJORNADAS (
    JOR_CODIGO CHAR(4) PRIMARY KEY, JOR_DESCRI CHAR(40),
    JOR_DOAM TINYINT(1) DEFAULT 0, JOR_DOPM TINYINT(1) DEFAULT 0, JOR_LUAM TINYINT(1) DEFAULT 0,
    JOR_LUPM TINYINT(1) DEFAULT 0, JOR_MAAM TINYINT(1) DEFAULT 0, JOR_MAPM TINYINT(1) DEFAULT 0,
    JOR_MIAM TINYINT(1) DEFAULT 0, JOR_MIPM TINYINT(1) DEFAULT 0, JOR_JUAM TINYINT(1) DEFAULT 0,
    JOR_JUPM TINYINT(1) DEFAULT 0, JOR_VIAM TINYINT(1) DEFAULT 0, JOR_VIPM TINYINT(1) DEFAULT 0,
    JOR_SAAM TINYINT(1) DEFAULT 0, JOR_SAPM TINYINT(1) DEFAULT 0,
    JOR_DOEAM CHAR(6) DEFAULT '', JOR_DOSAM CHAR(6) DEFAULT '', JOR_DOEPM CHAR(6) DEFAULT '', JOR_DOSPM CHAR(6) DEFAULT '',
    JOR_LUEAM CHAR(6) DEFAULT '', JOR_LUSAM CHAR(6) DEFAULT '', JOR_LUEPM CHAR(6) DEFAULT '', JOR_LUSPM CHAR(6) DEFAULT '',
    JOR_MAEAM CHAR(6) DEFAULT '', JOR_MASAM CHAR(6) DEFAULT '', JOR_MAEPM CHAR(6) DEFAULT '', JOR_MASPM CHAR(6) DEFAULT '',
    JOR_MIEAM CHAR(6) DEFAULT '', JOR_MISAM CHAR(6) DEFAULT '', JOR_MIEPM CHAR(6) DEFAULT '', JOR_MISPM CHAR(6) DEFAULT '',
    JOR_JUEAM CHAR(6) DEFAULT '', JOR_JUSAM CHAR(6) DEFAULT '', JOR_JUEPM CHAR(6) DEFAULT '', JOR_JUSPM CHAR(6) DEFAULT '',
    JOR_VIEAM CHAR(6) DEFAULT '', JOR_VISAM CHAR(6) DEFAULT '', JOR_VIEPM CHAR(6) DEFAULT '', JOR_VISPM CHAR(6) DEFAULT '',
    JOR_SAEAM CHAR(6) DEFAULT '', JOR_SASAM CHAR(6) DEFAULT '', JOR_SAEPM CHAR(6) DEFAULT '', JOR_SASPM CHAR(6) DEFAULT '')
    ENGINE=InnoDB;
-- Monday to Friday, 8:00 to 13:00 and 14:00 to 17:00 (the afternoon's times on the 24-hour clock).
INSERT INTO NMJORNADAS (JOR_CODIGO, JOR_DESCRI, JOR_LUAM, JOR_LUPM, JOR_MAAM, JOR_MAPM, JOR_MIAM, JOR_MIPM,
    JOR_JUAM, JOR_JUPM, JOR_VIAM, JOR_VIPM,
    JOR_LUEAM, JOR_LUSAM, JOR_LUEPM, JOR_LUSPM, JOR_MAEAM, JOR_MASAM, JOR_MAEPM, JOR_MASPM,
    JOR_MIEAM, JOR_MISAM, JOR_MIEPM, JOR_MISPM, JOR_JUEAM, JOR_JUSAM, JOR_JUEPM, JOR_JUSPM,
    JOR_VIEAM, JOR_VISAM, JOR_VIEPM, JOR_VISPM) VALUES
    ('LV', 'Lunes a viernes', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
     '08:00A', '13:00A', '14:00A', '17:00A', '08:00A', '13:00A', '14:00A', '17:00A',
     '08:00A', '13:00A', '14:00A', '17:00A', '08:00A', '13:00A', '14:00A', '17:00A',
     '08:00A', '13:00A', '14:00A', '17:00A');
CREATE TABLE NMTRABAJADOR (
    CODIGO CHAR(6) PRIMARY KEY, APELLIDO CHAR(30), NOMBRE CHAR(30), TIPO_NOM CHAR(1) DEFAULT 'M',
    CONDICION CHAR(1) DEFAULT 'A', GRUPO CHAR(4) DEFAULT '', COD_DPTO CHAR(4) DEFAULT '', COD_UND CHAR(4) DEFAULT '',
    TURNO CHAR(4) DEFAULT '', BANCO CHAR(4) DEFAULT '', FORMA_PAG CHAR(1) DEFAULT 'T',
    SALARIO DECIMAL(14,2) DEFAULT 0, FECHA_ING DATE NULL, FECHA_EGR DATE NULL, FECHA_VAC DATE NULL,
    FECHA_CON DATE NULL, FECHA_FIN DATE NULL, CARGO CHAR(4) DEFAULT '', HIJOS INT DEFAULT 0) ENGINE=InnoDB;
INSERT INTO NMTRABAJADOR (CODIGO, APELLIDO, NOMBRE, TIPO_NOM, GRUPO, COD_DPTO, TURNO, BANCO, SALARIO, FECHA_ING, CARGO) VALUES
    ('000001', 'Martínez Peña', 'Lucía', 'M', '0002', 'ADM', 'LV', '0049', 2100.00, '2015-03-02', 'JEF'),
    ('000002', 'Ibáñez Ruiz', 'Javier', 'M', '0001', 'ALM', 'LV', '2100', 1650.00, '2019-09-16', 'MOZ'),
    ('000003', 'Calvo Sáenz', 'Nuria', 'M', '0001', 'ALM', 'LV', '0049', 1580.00, '2022-01-10', 'MOZ');
CREATE TABLE NMCARGOS (CAR_CODIGO CHAR(4) PRIMARY KEY, CAR_DESCRI CHAR(40), CAR_PRIMA DECIMAL(14,2) DEFAULT 0)
    ENGINE=InnoDB;
INSERT INTO NMCARGOS VALUES ('JEF', 'Jefa de administración', 150.00), ('MOZ', 'Mozo de almacén', 40.00);
CREATE TABLE NMCONCEPTOS (
    CON_CODIGO CHAR(4) PRIMARY KEY, CON_DESCRI CHAR(40), CON_FORMUL TEXT, CON_REPRES CHAR(12) DEFAULT '',
    CON_MENSAJ CHAR(60) DEFAULT '', CON_ISLR TINYINT(1) DEFAULT 0, CON_DEPURA TINYINT(1) DEFAULT 0,
    CON_REDOND TINYINT(1) DEFAULT 1, CON_ACTIVO TINYINT(1) DEFAULT 1, CON_SEMANA TINYINT(1) DEFAULT 0,
    CON_QUINCE TINYINT(1) DEFAULT 0, CON_MENSUA TINYINT(1) DEFAULT 1, CON_OTRA TINYINT(1) DEFAULT 0,
    CON_CATORC TINYINT(1) DEFAULT 0) ENGINE=InnoDB;
-- The demo's monthly concepts. A formula is a script whose first function gives the concept's
-- value; it reads the worker's columns (SALARIO), the cursor of a linked table (oNMCARGOS, through
-- the link NMCARGOS -> NMTRABAJADOR of the dictionary), the variation typed for the period
-- (VARIAC), the engine's constants (oNm:aConstantes) and the totals so far (C_A, the earnings).
-- The overtime sets LVARIAC: the variations entry asks every worker for its hours.
-- "F" concepts are functions that other formulas call; "H" concepts go to the history only.
INSERT INTO NMCONCEPTOS (CON_CODIGO, CON_DESCRI, CON_FORMUL, CON_REPRES, CON_MENSAJ, CON_ISLR) VALUES
    ('A001', 'Salario base', 'FUNCTION A001()\nRETURN SALARIO\n', '', '', 1),
    ('A002', 'Plus de cargo', 'FUNCTION A002()\nRETURN IIF(oNMCARGOS:RecCount() > 0, oNMCARGOS:CAR_PRIMA, 0)\n', '', '', 1),
    ('A003', 'Horas extraordinarias',
     'FUNCTION A003()\n   LOCAL nAt := AScan(oNm:aConstantes, {|a| a[1] == "003"})\n   LVARIAC := .T.\nRETURN IIF(nAt == 0, 0, VARIAC * oNm:aConstantes[nAt, 2])\n',
     'Horas', 'Horas extraordinarias del mes', 1),
    ('D001', 'Cotización del trabajador',
     'FUNCTION D001()\n   LOCAL nAt := AScan(oNm:aConstantes, {|a| a[1] == "002"})\nRETURN IIF(nAt == 0, 0, C_A * oNm:aConstantes[nAt, 2] / 100)\n',
     '%', '', 0),
    ('F001', 'Salario diario', 'FUNCTION F001()\nRETURN SALARIO / 30\n', '', '', 0),
    ('H001', 'Base de cotización', 'FUNCTION H001()\nRETURN C_A\n', '', '', 0);
CREATE TABLE NMCLAXCON (CYC_CODCLA CHAR(4), CYC_CODCON CHAR(4), PRIMARY KEY (CYC_CODCLA, CYC_CODCON))
    ENGINE=InnoDB;
CREATE TABLE NMCONSTANTES (
    CNS_CODIGO CHAR(3) PRIMARY KEY, CNS_DESCRI CHAR(40), CNS_VALOR CHAR(30), CNS_TIPO CHAR(1) DEFAULT 'N')
    ENGINE=InnoDB;
INSERT INTO NMCONSTANTES VALUES
    ('001', 'Días del mes', '30', 'N'), ('002', 'Cotización del trabajador, %', '6.35', 'N'),
    ('003', 'Valor de la hora extra', '14.50', 'N');
CREATE TABLE NMFERIADOS (CAN_DIA CHAR(2), CAN_MES CHAR(2), CAN_DESCRI CHAR(40), PRIMARY KEY (CAN_MES, CAN_DIA))
    ENGINE=InnoDB;
INSERT INTO NMFERIADOS VALUES
    ('01', '01', 'Año Nuevo'), ('06', '01', 'Epifanía'), ('01', '05', 'Día del Trabajo'),
    ('15', '08', 'Asunción'), ('12', '10', 'Fiesta Nacional'), ('01', '11', 'Todos los Santos'),
    ('06', '12', 'Constitución'), ('08', '12', 'Inmaculada'), ('25', '12', 'Navidad');
CREATE TABLE NMOTRASNM (OTR_CODIGO CHAR(2) PRIMARY KEY, OTR_DESCRI CHAR(40), OTR_VARIAC TINYINT(1) DEFAULT 0)
    ENGINE=InnoDB;
INSERT INTO NMOTRASNM VALUES ('PE', 'Paga extraordinaria', 0), ('HE', 'Horas extraordinarias', 1);
CREATE TABLE NMVARIAC (
    VAR_CODSUC CHAR(6), VAR_CODTRA CHAR(6), VAR_CODCON CHAR(4), VAR_TIPNOM CHAR(1), VAR_OTRNOM CHAR(2) DEFAULT '',
    VAR_DESDE DATE, VAR_HASTA DATE, VAR_CANTID DECIMAL(10,2) DEFAULT 0, VAR_OBSERV CHAR(60) DEFAULT '',
    VAR_AJUSTE DECIMAL(14,2) DEFAULT 0,
    PRIMARY KEY (VAR_CODSUC, VAR_CODTRA, VAR_CODCON, VAR_TIPNOM, VAR_OTRNOM, VAR_DESDE, VAR_HASTA)) ENGINE=InnoDB;
CREATE TABLE NMFECHAS (
    FCH_NUMERO CHAR(6), FCH_CODSUC CHAR(6), FCH_DESDE DATE, FCH_HASTA DATE, FCH_TIPNOM CHAR(1),
    FCH_OTRNOM CHAR(2) DEFAULT '', FCH_SISTEM DATE NULL, FCH_USUARI CHAR(10) DEFAULT '', FCH_ESTADO CHAR(1) DEFAULT '',
    FCH_HORA CHAR(8) DEFAULT '', FCH_INTEGR CHAR(1) DEFAULT 'N', FCH_CONTAB CHAR(1) DEFAULT 'N',
    PRIMARY KEY (FCH_CODSUC, FCH_NUMERO)) ENGINE=InnoDB;
CREATE TABLE NMRECIBOS (
    REC_NUMERO CHAR(8), REC_CODSUC CHAR(6), REC_CODTRA CHAR(6), REC_CODDEP CHAR(4) DEFAULT '',
    REC_CODUND CHAR(4) DEFAULT '', REC_CODGRU CHAR(4) DEFAULT '', REC_CODBCO CHAR(4) DEFAULT '',
    REC_FECHAS DATE NULL, REC_FCHCHQ DATE NULL, REC_USUARI CHAR(10) DEFAULT '', REC_FORMAP CHAR(1) DEFAULT '',
    REC_CONTAB CHAR(1) DEFAULT 'N', REC_INTEGR CHAR(1) DEFAULT 'N', REC_NUMFCH CHAR(6) DEFAULT '',
    REC_CODMON CHAR(3) DEFAULT '', REC_TIPNOM CHAR(1) DEFAULT '', REC_VALCAM DECIMAL(14,4) DEFAULT 0,
    PRIMARY KEY (REC_CODSUC, REC_NUMERO), KEY REC_CODTRA (REC_CODTRA)) ENGINE=InnoDB;
CREATE TABLE NMHISTORICO (
    HIS_CODSUC CHAR(6), HIS_NUMREC CHAR(8), HIS_CODCON CHAR(4), HIS_MONTO DECIMAL(14,2) DEFAULT 0,
    HIS_VARIAC DECIMAL(10,2) DEFAULT 0, HIS_NUMOBS INT DEFAULT 0, HIS_NUMMEM INT DEFAULT 0,
    KEY HIS_NUMREC (HIS_CODSUC, HIS_NUMREC)) ENGINE=InnoDB;
-- The pre-payroll's lines: the history's columns and the worker's code, the memo text beside them.
CREATE TABLE NMPRENOMINA (
    HIS_CODSUC CHAR(6), HIS_NUMREC CHAR(8) DEFAULT '', HIS_CODTRA CHAR(6), HIS_CODCON CHAR(4),
    HIS_MONTO DECIMAL(14,2) DEFAULT 0, HIS_VARIAC DECIMAL(10,2) DEFAULT 0, HIS_NUMOBS INT DEFAULT 0,
    HIS_NUMMEM INT DEFAULT 0, HIS_MEMO TEXT) ENGINE=InnoDB;
CREATE TABLE NMOBSERV (
    OBS_NUMERO INT, OBS_CODSUC CHAR(6), OBS_OBSERV CHAR(60) DEFAULT '', OBS_FACTO1 DECIMAL(16,2) DEFAULT 0,
    OBS_FACTO2 DECIMAL(16,2) DEFAULT 0, OBS_FACTO3 DECIMAL(16,2) DEFAULT 0, OBS_FACTO4 DECIMAL(16,2) DEFAULT 0,
    PRIMARY KEY (OBS_CODSUC, OBS_NUMERO)) ENGINE=InnoDB;
CREATE TABLE NMMEMO (MEM_NUMERO INT PRIMARY KEY, MEM_MEMO TEXT) ENGINE=InnoDB;
CREATE TABLE NMGRABAR (
    GRA_CODSUC CHAR(6), GRA_NUMREC CHAR(8), GRA_CODTRA CHAR(6), GRA_CAMPO CHAR(10), GRA_CONTEN TEXT,
    KEY GRA_NUMREC (GRA_CODSUC, GRA_NUMREC)) ENGINE=InnoDB;
-- Monthly summary of each worker: salaries and the four averages' bases.
CREATE TABLE NMRESTRA (
    RMT_CODTRA CHAR(6), RMT_ANO CHAR(4), RMT_MES CHAR(2), RMT_CODSUC CHAR(6) DEFAULT '',
    RMT_SUELDO DECIMAL(14,2) DEFAULT 0, RMT_MINIMO TINYINT(1) DEFAULT 0, RMT_PROM_A DECIMAL(14,2) DEFAULT 0,
    RMT_PROM_B DECIMAL(14,2) DEFAULT 0, RMT_PROM_C DECIMAL(14,2) DEFAULT 0, RMT_PROM_D DECIMAL(14,2) DEFAULT 0,
    PRIMARY KEY (RMT_CODTRA, RMT_ANO, RMT_MES)) ENGINE=InnoDB;
-- Vacations and settlements pending for a worker.
CREATE TABLE NMTABVAC (
    TAB_CODSUC CHAR(6) DEFAULT '', TAB_CODTRA CHAR(6), TAB_NUMERO INT DEFAULT 0, TAB_DESDE DATE NULL,
    TAB_HASTA DATE NULL, TAB_DIAS DECIMAL(6,2) DEFAULT 0, TAB_PROCES TINYINT(1) DEFAULT 0,
    TAB_BORRAR TINYINT(1) DEFAULT 0, TAB_FECHA DATE NULL, TAB_BONO DECIMAL(14,2) DEFAULT 0,
    PRIMARY KEY (TAB_CODTRA, TAB_NUMERO)) ENGINE=InnoDB;
CREATE TABLE NMTABLIQ (
    LIQ_CODSUC CHAR(6) DEFAULT '', LIQ_CODTRA CHAR(6), LIQ_NUMERO INT DEFAULT 0, LIQ_FECHA DATE NULL,
    LIQ_CAUSA CHAR(2) DEFAULT '', LIQ_MONTO DECIMAL(14,2) DEFAULT 0, LIQ_PROCES TINYINT(1) DEFAULT 0,
    PRIMARY KEY (LIQ_CODTRA, LIQ_NUMERO)) ENGINE=InnoDB;
CREATE TABLE NMTIPAUS (TAU_CODIGO CHAR(2) PRIMARY KEY, TAU_DESCRI CHAR(40), TAU_REPOSO TINYINT(1) DEFAULT 0)
    ENGINE=InnoDB;
INSERT INTO NMTIPAUS VALUES ('BM', 'Baja médica', 1), ('PR', 'Permiso retribuido', 0);
-- Loans ("P" the loan, "A" an instalment paid) and their fixed instalment dates; interest rates.
CREATE TABLE NMTABPRES (
    PRE_CODSUC CHAR(6), PRE_CODTRA CHAR(6), PRE_ID CHAR(4) DEFAULT '', PRE_NUMERO INT, PRE_TIPO CHAR(1),
    PRE_NUMREC CHAR(8) DEFAULT '', PRE_MONTO DECIMAL(14,2) DEFAULT 0, PRE_CUOTA DECIMAL(14,2) DEFAULT 0,
    PRE_TASA DECIMAL(8,4) DEFAULT 0, PRE_INTERE DECIMAL(14,2) DEFAULT 0, PRE_MODO INT DEFAULT 1,
    PRE_ACTIVO TINYINT(1) DEFAULT 1, PRE_PROXIM TINYINT(1) DEFAULT 1,
    KEY PRE_CODTRA (PRE_CODTRA, PRE_ID, PRE_NUMERO)) ENGINE=InnoDB;
CREATE TABLE NMFCHPRESTM (
    FDP_CODSUC CHAR(6), FDP_CODTRA CHAR(6), FDP_ID CHAR(4) DEFAULT '', FDP_NUMPRS INT, FDP_FECHA DATE,
    FDP_CUOTA DECIMAL(14,2) DEFAULT 0, KEY FDP_CODTRA (FDP_CODTRA, FDP_ID, FDP_NUMPRS)) ENGINE=InnoDB;
CREATE TABLE NMTASASINT (INT_HASTA DATE PRIMARY KEY, INT_TASA DECIMAL(8,4) DEFAULT 0, INT_TASA2 DECIMAL(8,4) DEFAULT 0)
    ENGINE=InnoDB;
-- The worker's family, child care and health insurance.
CREATE TABLE NMFAMILIA (
    FAM_CODTRA CHAR(6), FAM_NUMERO INT, FAM_APELLI CHAR(30), FAM_NOMBRE CHAR(30), FAM_PARENT CHAR(10),
    FAM_FCHNAC DATE NULL, FAM_DEPEND CHAR(1) DEFAULT 'N', PRIMARY KEY (FAM_CODTRA, FAM_NUMERO)) ENGINE=InnoDB;
CREATE TABLE NMTRABGUARD (
    GXT_CODTRA CHAR(6), GXT_NUMFAM INT, GXT_FECHA DATE, GXT_MONTO DECIMAL(14,2) DEFAULT 0,
    GXT_RECNUM CHAR(8) DEFAULT '', GXT_MTOAPL DECIMAL(14,2) DEFAULT 0) ENGINE=InnoDB;
CREATE TABLE NMCUOTASGUARD (
    CMG_CODTRA CHAR(6), CMG_NUMFAM INT, CMG_NUMERO INT, CMG_FECHA DATE, CMG_MONTO DECIMAL(14,2) DEFAULT 0,
    CMG_RECNUM CHAR(8) DEFAULT '', CMG_MTOAPL DECIMAL(14,2) DEFAULT 0) ENGINE=InnoDB;
CREATE TABLE NMHCM (HCM_CODTRA CHAR(6), HCM_NUMERO INT, HCM_EXONER DECIMAL(6,2) DEFAULT 0,
    PRIMARY KEY (HCM_CODTRA, HCM_NUMERO)) ENGINE=InnoDB;
CREATE TABLE NMHCMCUOTAS (CHC_CODTRA CHAR(6), CHC_NUMHCM INT, CHC_NUMERO INT, CHC_FECHA DATE,
    CHC_CAPITA DECIMAL(14,2) DEFAULT 0, CHC_INTERE DECIMAL(14,2) DEFAULT 0) ENGINE=InnoDB;
CREATE TABLE NMHCMFAMILIA (HFM_CODTRA CHAR(6), HFM_NUMFAM INT, HFM_NUMERO INT, PRIMARY KEY (HFM_CODTRA, HFM_NUMFAM))
    ENGINE=InnoDB;
CREATE TABLE NMHCMFAMCUOTAS (HCF_CODTRA CHAR(6), HCF_NUMFAM INT, HCF_NUMERO INT, HCF_FECHA DATE,
    HCF_CAPITA DECIMAL(14,2) DEFAULT 0, HCF_INTERE DECIMAL(14,2) DEFAULT 0) ENGINE=InnoDB;
-- Exchange rates by date; the concepts a user may not see; attendance.
CREATE TABLE VXHISMON (HMN_CODIGO CHAR(3), HMN_FECHA DATE, HMN_VALOR DECIMAL(14,4) DEFAULT 0,
    PRIMARY KEY (HMN_CODIGO, HMN_FECHA)) ENGINE=InnoDB;
CREATE TABLE NMTABXUSU (TXU_TABLA CHAR(20), TXU_CODUSU CHAR(10), TXU_CODIGO CHAR(10), TXU_PERMIS TINYINT(1) DEFAULT 1,
    PRIMARY KEY (TXU_TABLA, TXU_CODUSU, TXU_CODIGO)) ENGINE=InnoDB;
CREATE TABLE NMASISTENCIA (ASI_CODTRA CHAR(6), ASI_FECHA DATE, ASI_ENTRAD CHAR(6) DEFAULT '', ASI_SALIDA CHAR(6) DEFAULT '',
    PRIMARY KEY (ASI_CODTRA, ASI_FECHA)) ENGINE=InnoDB;
-- Support tickets and their attachments, sent to the support server by VXREGSOPSERVER. A ticket
-- in state 'D' (a draft) is never sent; RSP_ENVIAD turns 1 and RSP_AUTOID takes the server's
-- number once the server has stored it. An attachment (VXFILESMAIN) is numbered here and again
-- on the server; its pages (VXFILES) hold the file's text in order.
CREATE TABLE VXREGSOPORTE (
    RSP_NUMERO CHAR(8) PRIMARY KEY, RSP_FECHA DATE NULL, RSP_HORA CHAR(8) DEFAULT '', RSP_ASUNTO CHAR(60) DEFAULT '',
    RSP_TEXTO TEXT, RSP_ESTADO CHAR(1) DEFAULT 'P', RSP_ENVIAD TINYINT(1) DEFAULT 0,
    RSP_FILMAI INT DEFAULT 0, RSP_ZIPMAI INT DEFAULT 0, RSP_RTFMAI INT DEFAULT 0, RSP_AUTOID INT DEFAULT 0,
    RSP_RIF CHAR(15) DEFAULT '', RSP_USUARI CHAR(40) DEFAULT '', RSP_CODUSU CHAR(10) DEFAULT '',
    RSP_TITULA CHAR(60) DEFAULT '', RSP_NUMLIC CHAR(20) DEFAULT '', RSP_CODCLI CHAR(10) DEFAULT '') ENGINE=InnoDB;
CREATE TABLE VXFILESMAIN (
    FIM_NUMERO INT PRIMARY KEY, FIM_NOMBRE CHAR(60) DEFAULT '', FIM_FECHA DATE NULL, FIM_IP CHAR(40) DEFAULT '',
    FIM_ID CHAR(40) DEFAULT '') ENGINE=InnoDB;
CREATE TABLE VXFILES (
    FIL_NUMMAI INT, FIL_PAGE INT, FIL_MEMO LONGTEXT, PRIMARY KEY (FIL_NUMMAI, FIL_PAGE)) ENGINE=InnoDB;
