-- The configuration database of Distribuciones Ebro: the data dictionary, the company, the users
-- and their access maps, the menus and the button bar. Loaded once, when the database is made;
-- the users' names, positions and passwords are scrambled by the set-up as the program stores them.
SET NAMES utf8mb4;

CREATE TABLE VXTABLAS (
    TAB_NUMERO CHAR(4) PRIMARY KEY, TAB_NOMBRE CHAR(20), TAB_DSN CHAR(10), TAB_APLICA CHAR(2),
    TAB_PRIMAR CHAR(100), TAB_DESCRI CHAR(40), TAB_SINGUL CHAR(30), TAB_VISTA TINYINT(1) DEFAULT 0);
-- "<" the company's data source, "." the configuration's.
INSERT INTO VXTABLAS VALUES
    ('0010', 'CLIENTES',    '<', '01', 'CLI_CODIGO', 'Clientes', 'Cliente', 0),
    ('0011', 'PRODUCTOS',   '<', '01', 'PRO_CODIGO', 'Productos', 'Producto', 0),
    ('0100', 'VXUSUARIOS',  '.', '00', 'OPE_NUMERO', 'Usuarios', 'Usuario', 0),
    ('0101', 'VXMENU',      '.', '00', 'MNU_MODULO,MNU_VERTIC,MNU_HORIZO', 'Menús', 'Menú', 0),
    ('0102', 'VXBOTBAR',    '.', '00', 'BOT_CODIGO', 'Barra de botones', 'Botón', 0),
    ('0103', 'VXMAPBARCPO', '.', '00', 'MBC_CODMAP,MBC_CODBAR', 'Botones por mapa', 'Botón del mapa', 0),
    ('0104', 'VXPCLOG',     '.', '00', 'PC_IP', 'Estaciones de trabajo', 'Estación', 0),
    ('0105', 'VXEMPRESA',   '.', '00', 'EMP_CODIGO', 'Empresas', 'Empresa', 0),
    ('0106', 'VXMAPATAB',   '.', '00', 'MTA_CODMAP,MTA_TABLA', 'Permisos por tabla', 'Permiso de tabla', 0),
    ('0107', 'VXMAPAMNU',   '.', '00', 'MMN_CODMAP,MMN_CLAVE', 'Opciones de menú vedadas', 'Opción vedada', 0),
    ('0108', 'VXMAPACAM',   '.', '00', 'MCA_CODMAP,MCA_TABLA,MCA_CAMPO', 'Permisos por campo', 'Permiso de campo', 0),
    ('0109', 'VXDATACNF',   '.', '00', 'DAT_NAME,DAT_GROUP', 'Preferencias', 'Preferencia', 0),
    ('0110', 'VXLINK',      '.', '00', 'LNK_TABLES,LNK_TABLED', 'Vínculos entre tablas', 'Vínculo', 0);

CREATE TABLE VXCAMPOS (
    CAM_TABLE CHAR(20), CAM_NAME CHAR(10), CAM_TYPE CHAR(1), CAM_LEN INT, CAM_DEC INT,
    CAM_DESCRI CHAR(60), CAM_ZERO TINYINT(1) DEFAULT 0, PRIMARY KEY (CAM_TABLE, CAM_NAME));
INSERT INTO VXCAMPOS VALUES
    ('CLIENTES', 'CLI_CODIGO', 'C', 6, 0, 'Código', 1),
    ('CLIENTES', 'CLI_NOMBRE', 'C', 40, 0, 'Nombre o razón social', 0),
    ('CLIENTES', 'CLI_NIF', 'C', 12, 0, 'NIF', 0),
    ('CLIENTES', 'CLI_DIRECC', 'C', 50, 0, 'Dirección', 0),
    ('CLIENTES', 'CLI_CODPOS', 'C', 5, 0, 'Código postal', 0),
    ('CLIENTES', 'CLI_CIUDAD', 'C', 30, 0, 'Población', 0),
    ('CLIENTES', 'CLI_PROVIN', 'C', 20, 0, 'Provincia', 0),
    ('CLIENTES', 'CLI_TELEFO', 'C', 15, 0, 'Teléfono', 0),
    ('CLIENTES', 'CLI_EMAIL', 'C', 50, 0, 'Correo electrónico', 0),
    ('CLIENTES', 'CLI_LIMITE', 'N', 12, 2, 'Límite de crédito;en euros', 0),
    ('CLIENTES', 'CLI_ALTA', 'D', 8, 0, 'Fecha de alta', 0),
    ('CLIENTES', 'CLI_ACTIVO', 'L', 1, 0, 'Activo', 0),
    ('PRODUCTOS', 'PRO_CODIGO', 'C', 10, 0, 'Código', 0),
    ('PRODUCTOS', 'PRO_NOMBRE', 'C', 50, 0, 'Descripción', 0),
    ('PRODUCTOS', 'PRO_UNIDAD', 'C', 2, 0, 'Unidad de venta', 0),
    ('PRODUCTOS', 'PRO_PRECIO', 'N', 10, 2, 'Precio sin IVA', 0),
    ('PRODUCTOS', 'PRO_IVA', 'N', 5, 2, 'IVA %', 0),
    ('PRODUCTOS', 'PRO_EXISTE', 'N', 10, 2, 'Existencias', 0),
    ('PRODUCTOS', 'PRO_MINIMO', 'N', 10, 2, 'Existencias mínimas', 0),
    ('VXUSUARIOS', 'OPE_ENCRIP', 'L', 1, 0, 'Datos cifrados', 0),
    ('VXUSUARIOS', 'OPE_ACTIVO', 'L', 1, 0, 'Trabajando', 0);

CREATE TABLE VXCAMPOSOP (
    OPC_TABLE CHAR(20), OPC_CAMPO CHAR(10), OPC_TITULO CHAR(40), OPC_COLOR INT DEFAULT 0);
INSERT INTO VXCAMPOSOP VALUES
    ('PRODUCTOS', 'PRO_UNIDAD', 'UD Unidad', 0),
    ('PRODUCTOS', 'PRO_UNIDAD', 'CJ Caja', 0),
    ('PRODUCTOS', 'PRO_UNIDAD', 'KG Kilogramo', 0),
    ('PRODUCTOS', 'PRO_UNIDAD', 'LT Litro', 0),
    ('NMTRABAJADOR', 'TIPO_NOM', 'S Semanal', 0),
    ('NMTRABAJADOR', 'TIPO_NOM', 'Q Quincenal', 0),
    ('NMTRABAJADOR', 'TIPO_NOM', 'C Catorcenal', 0),
    ('NMTRABAJADOR', 'TIPO_NOM', 'M Mensual', 0),
    ('NMTRABAJADOR', 'TIPO_NOM', 'O Otra', 0);

CREATE TABLE VXVISTAS (
    VIS_CODIGO CHAR(4) PRIMARY KEY, VIS_VISTA CHAR(20), VIS_NOMBRE CHAR(40), VIS_DSN CHAR(10),
    VIS_DEFINE TEXT, VIS_ACTIVO TINYINT(1) DEFAULT 1);

-- Links between tables (the one row comes with the stored reports below); the table's presence
-- also has the dictionary's logical fields (CAM_TYPE "L") read as logicals.
CREATE TABLE VXLINK (
    LNK_TABLES CHAR(20), LNK_FIELDS CHAR(60), LNK_TABLED CHAR(20), LNK_FIELDD CHAR(60), LNK_SETS CHAR(60),
    LNK_SETD CHAR(60), LNK_UPDATE TINYINT(1), LNK_DELETE TINYINT(1), LNK_RUN TINYINT(1), LNK_WHERE CHAR(120),
    LNK_REFERE CHAR(40));

CREATE TABLE VXCONFIG (
    CON_EMPRES CHAR(60), CON_NIF CHAR(12), CON_DIRECC CHAR(50), CON_CIUDAD CHAR(30), CON_TELEFO CHAR(15));
INSERT INTO VXCONFIG VALUES
    ('Distribuciones Ebro, S.L.', 'B26451873', 'Polígono Cantabria, calle Las Cañas 14', '26009 Logroño (La Rioja)', '941 208 417');

CREATE TABLE VXEMPRESA (
    EMP_CODIGO CHAR(4) PRIMARY KEY, EMP_NOMBRE CHAR(60), EMP_BD CHAR(20), EMP_DSN CHAR(20),
    EMP_CLAVE CHAR(20) DEFAULT '', EMP_LOGIN CHAR(20) DEFAULT '');
INSERT INTO VXEMPRESA VALUES ('0001', 'Distribuciones Ebro, S.L.', 'vxdata', 'VXDATA', '', '');

-- Users. OPE_MAPA names the access map of tables, menu entries and fields, OPE_MAPBAR the map of
-- the bar's buttons; empty maps leave everything open. Passwords are given here as typed.
CREATE TABLE VXUSUARIOS (
    OPE_NUMERO CHAR(2) PRIMARY KEY, OPE_NOMBRE CHAR(30), OPE_CLAVE CHAR(20), OPE_CARGO CHAR(30),
    OPE_ENCRIP TINYINT(1) DEFAULT 0, OPE_ACTIVO TINYINT(1) DEFAULT 0, OPE_IP CHAR(40) DEFAULT '',
    OPE_MAPA CHAR(3) DEFAULT '', OPE_MAPBAR CHAR(3) DEFAULT '');
INSERT INTO VXUSUARIOS VALUES
    ('01', 'ADMIN', 'ebro2025', 'Gerente', 0, 0, '', '', ''),
    ('02', 'MARTA', 'ventas', 'Comercial de zona', 0, 0, '', 'VEN', 'VEN');

-- The sales map: customers without deleting and without touching the credit limit, products to
-- look at only, and the reorder list out of reach.
CREATE TABLE VXMAPATAB (
    MTA_CODMAP CHAR(3), MTA_TABLA CHAR(20), MTA_INCLUI TINYINT(1), MTA_CONSUL TINYINT(1),
    MTA_MODIFI TINYINT(1), MTA_ELIMIN TINYINT(1), MTA_IMPRIM TINYINT(1), MTA_AUDITA TINYINT(1),
    MTA_QUERY TINYINT(1), MTA_MENU TINYINT(1), PRIMARY KEY (MTA_CODMAP, MTA_TABLA));
INSERT INTO VXMAPATAB VALUES
    ('VEN', 'CLIENTES', 1, 1, 1, 0, 1, 0, 1, 1),
    ('VEN', 'PRODUCTOS', 0, 1, 0, 0, 1, 0, 1, 1);

CREATE TABLE VXMAPAMNU (MMN_CODMAP CHAR(3), MMN_CLAVE CHAR(5), PRIMARY KEY (MMN_CODMAP, MMN_CLAVE));
INSERT INTO VXMAPAMNU VALUES ('VEN', '01F05');

CREATE TABLE VXMAPACAM (
    MCA_CODMAP CHAR(3), MCA_TABLA CHAR(20), MCA_CAMPO CHAR(10), MCA_INCLUI TINYINT(1),
    MCA_CONSUL TINYINT(1), MCA_MODIFI TINYINT(1), PRIMARY KEY (MCA_CODMAP, MCA_TABLA, MCA_CAMPO));
-- 1: denied in that mode.
INSERT INTO VXMAPACAM VALUES ('VEN', 'CLIENTES', 'CLI_LIMITE', 1, 0, 1);

-- Menus. MNU_VERTIC: "A" applications (one row per module), "M" macros, "F" files, "I" reports,
-- "O" others. MNU_TIPO 2 opens a sub-menu holding the entries after it; 4 puts a separator
-- after the entry. The key of an entry is module + group + position ("01F05").
CREATE TABLE VXMENU (
    MNU_MODULO CHAR(2), MNU_VERTIC CHAR(1), MNU_HORIZO CHAR(2), MNU_CODIGO CHAR(4), MNU_TITULO CHAR(60),
    MNU_CONDIC CHAR(120) DEFAULT '', MNU_ACCION CHAR(250) DEFAULT '', MNU_AYUDA CHAR(40) DEFAULT '',
    MNU_AUDITA CHAR(1) DEFAULT 'S', MNU_BMP CHAR(40) DEFAULT '', MNU_TIPO INT DEFAULT 0,
    PRIMARY KEY (MNU_MODULO, MNU_VERTIC, MNU_HORIZO));
INSERT INTO VXMENU VALUES
    ('01', 'A', '01', 'A001', 'Comercial', '', 'EJECUTAR("APLCOMERCIAL")', 'capitulo1.chm', 'N', '', 0),
    ('00', 'M', '01', 'M001', 'Fecha de trabajo', '', 'EJECUTAR("FECHATRABAJO")', '', 'N', '', 0),
    ('01', 'F', '01', 'F001', 'Clientes', '', 'EJECUTAR("CLIENTES")', '', 'S', 'BITMAPS\\MNUCLIENTES.BMP', 0),
    ('01', 'F', '02', 'F002', 'Productos', '', 'EJECUTAR("PRODUCTOS")', '', 'S', 'BITMAPS\\MNUPRODUCTOS.BMP', 4),
    ('01', 'F', '03', 'F003', 'Consultas &rápidas', '', '', '', 'N', '', 2),
    ('01', 'F', '04', 'F004', 'Clientes por provincia', '', 'EJECUTAR("CLIPROVIN")', '', 'S', '', 0),
    ('01', 'F', '05', 'F005', 'Productos bajo mínimo', '', 'EJECUTAR("PROMINIMO")', '', 'S', '', 0),
    ('01', 'O', '01', 'O001', 'Datos de la empresa', '', 'EJECUTAR("EMPRESA")', '', 'N', '', 4),
    ('01', 'O', '02', 'O002', 'Lista de clientes', '', 'VXLBX("CLIENTES")', '', 'S', '', 0),
    ('01', 'O', '03', 'O003', 'Lista de productos', '', 'VXLBX("PRODUCTOS")', '', 'S', '', 0);

-- The button bar. BOT_APLICA "00" shows in every module.
CREATE TABLE VXBOTBAR (
    BOT_CODIGO CHAR(2) PRIMARY KEY, BOT_BMP CHAR(60), BOT_ACCION CHAR(250), BOT_CONDIC CHAR(120) DEFAULT '',
    BOT_TITULO CHAR(30), BOT_TOLTIP CHAR(60), BOT_APLICA CHAR(2), BOT_ACTIVO TINYINT(1) DEFAULT 1);
INSERT INTO VXBOTBAR VALUES
    ('01', 'BITMAPS\\CLIENTES.BMP', 'EJECUTAR("CLIENTES")', '', 'Clientes', 'Fichero de clientes', '01', 1),
    ('02', 'BITMAPS\\PRODUCTOS.BMP', 'EJECUTAR("PRODUCTOS")', '', 'Productos', 'Fichero de productos', '01', 1),
    ('03', 'BITMAPS\\MINIMOS.BMP', 'EJECUTAR("PROMINIMO")', '', 'Reponer', 'Productos bajo mínimo', '01', 1),
    ('09', 'BITMAPS\\SALIR.BMP', 'SALIR(NIL, .T.)', '', 'Salir', 'Salir del sistema', '00', 1);

CREATE TABLE VXMAPBARCPO (MBC_CODMAP CHAR(3), MBC_CODBAR CHAR(2), PRIMARY KEY (MBC_CODMAP, MBC_CODBAR));
INSERT INTO VXMAPBARCPO VALUES ('VEN', '01'), ('VEN', '02'), ('VEN', '09');

-- Workstations: who works where, written at sign-on and sign-off.
CREATE TABLE VXPCLOG (
    PC_IP CHAR(40) PRIMARY KEY, PC_NOMBRE CHAR(40), PC_USUARI CHAR(2), PC_ENTRADA DATETIME NULL,
    PC_SALIDA DATETIME NULL, PC_APLTASK TEXT);

-- The settings store (the login remembers per workstation whether to choose companies).
CREATE TABLE VXDATACNF (
    DAT_NAME CHAR(40), DAT_GROUP CHAR(40), DAT_VALUE TEXT, DAT_TYPE CHAR(1), DAT_MODE VARCHAR(40),
    DAT_LEN INT, DAT_FECHA DATE NULL, DAT_HORA CHAR(8));

-- The quick table editor of the units of sale: its dictionary row and its menu entry.
INSERT INTO VXTABLAS VALUES ('0012', 'UNIDADES', '<', '01', 'UNI_CODIGO', 'Unidades de venta', 'Unidad', 0);
INSERT INTO VXMENU VALUES
    ('01', 'O', '04', 'O004', 'Unidades de venta', '', 'EJECUTAR("UNIDADES")', '', 'S', '', 0);

-- The provinces of the customers' paged lookup.
INSERT INTO VXTABLAS VALUES ('0013', 'PROVINCIAS', '<', '01', 'PRV_CODIGO', 'Provincias', 'Provincia', 0);

-- Sales invoices, a document of a header and its lines: their dictionary rows and their menu
-- entry.
INSERT INTO VXTABLAS VALUES
    ('0014', 'FACTURAS', '<', '01', 'FAC_NUMERO', 'Facturas de venta', 'Factura', 0),
    ('0015', 'FACTURAS_LIN', '<', '01', 'LIN_NUMERO,LIN_ITEM', 'Líneas de factura', 'Línea', 0);
INSERT INTO VXCAMPOS VALUES
    ('FACTURAS', 'FAC_NUMERO', 'N', 8, 0, 'Número', 0),
    ('FACTURAS', 'FAC_FECHA', 'D', 8, 0, 'Fecha', 0),
    ('FACTURAS', 'FAC_CODCLI', 'C', 6, 0, 'Cliente', 1),
    ('FACTURAS', 'FAC_NETO', 'N', 12, 2, 'Base imponible', 0),
    ('FACTURAS', 'FAC_IVA', 'N', 12, 2, 'Cuota de IVA', 0),
    ('FACTURAS', 'FAC_TOTAL', 'N', 12, 2, 'Total factura', 0),
    ('FACTURAS', 'FAC_ANULAD', 'L', 1, 0, 'Anulada', 0),
    ('FACTURAS_LIN', 'LIN_NUMERO', 'N', 8, 0, 'Factura', 0),
    ('FACTURAS_LIN', 'LIN_ITEM', 'N', 4, 0, 'Línea', 0),
    ('FACTURAS_LIN', 'LIN_CODPRO', 'C', 10, 0, 'Producto', 0),
    ('FACTURAS_LIN', 'LIN_DESCRI', 'C', 50, 0, 'Descripción', 0),
    ('FACTURAS_LIN', 'LIN_CANTID', 'N', 10, 2, 'Cantidad', 0),
    ('FACTURAS_LIN', 'LIN_PRECIO', 'N', 10, 2, 'Precio', 0),
    ('FACTURAS_LIN', 'LIN_IVA', 'N', 5, 2, 'IVA %', 0),
    ('FACTURAS_LIN', 'LIN_MONTO', 'N', 12, 2, 'Importe', 0);
INSERT INTO VXMENU VALUES
    ('01', 'T', '01', 'T001', 'Facturas de venta', '', 'EJECUTAR("FACTURAS")', '', 'S', '', 0);
-- The stored reports run from Informes, each in its run window, and the sales report opens in
-- the report designer.
INSERT INTO VXMENU VALUES
    ('01', 'I', '01', 'I001', 'Clientes', '', 'REPORTE("CLIENTES")', '', 'S', '', 0),
    ('01', 'I', '02', 'I002', 'Ventas por cliente', '', 'REPORTE("VENTAS")', '', 'S', '', 0),
    ('01', 'I', '03', 'I003', 'Diseñar ventas por cliente', '', 'EJECUTAR("REPDISENO", "VENTAS")', '', 'S', '', 0);

-- The audit trail: who included, modified or deleted which row of which table, and when; a sealed
-- document keeps its seal here too.
CREATE TABLE VXAUDITORIA (
    AUD_NUMERO INT AUTO_INCREMENT PRIMARY KEY, AUD_FECHA DATE, AUD_HORA CHAR(8), AUD_USUARI CHAR(2),
    AUD_TIPO CHAR(4), AUD_TABLA CHAR(20), AUD_CLAVE CHAR(120), AUD_SELLO TEXT);
INSERT INTO VXTABLAS VALUES ('0111', 'VXAUDITORIA', '.', '00', 'AUD_NUMERO', 'Auditoría', 'Entrada de auditoría', 0);

-- The products as an invoice line's lookup reads them (a view of PRODUCTOS).
INSERT INTO VXTABLAS VALUES ('0016', 'PRODUCTOS_VENTA', '<', '01', 'LIN_CODPRO', 'Productos a la venta', 'Producto', 0);

-- The stored reports, one row each: its code, description, main table, application and group,
-- the date and time of its last save, its program text and its definition (written and read by
-- the report scripts REPWRITE and REPREAD).
CREATE TABLE ZUVEVAVAZU (
    REP_CODIGO CHAR(10) PRIMARY KEY, REP_DESCRI CHAR(60), REP_TABLA CHAR(20), REP_APLICA CHAR(2) DEFAULT '  ',
    REP_GRUPO CHAR(8) DEFAULT '        ', REP_FECHA DATE, REP_HORA CHAR(8), REP_ALTERA TINYINT(1) DEFAULT 0,
    REP_FUENTE LONGTEXT, REP_PARAM LONGTEXT, REP_CODADD CHAR(10) DEFAULT '');

-- The installation's add-ons; a report may belong to an active one (REP_CODADD). The demo has
-- none, but the report designer offers the active ones.
CREATE TABLE VXADDON (ADD_CODIGO CHAR(10) PRIMARY KEY, ADD_DESCRI CHAR(30), ADD_ACTIVO TINYINT(1) DEFAULT 0);

-- The groups the stored reports are filed under (REP_GRUPO holds a code of these).
CREATE TABLE VXGRUREP (GRR_CODIGO CHAR(8) PRIMARY KEY, GRR_DESCRI CHAR(40));
INSERT INTO VXGRUREP VALUES ('00000001', 'Ventas'), ('00000002', 'Clientes');

-- An invoice's lines hang from it by its number: the report generator joins the two by this link.
-- It neither carries changes nor blocks deletes.
INSERT INTO VXLINK VALUES ('FACTURAS', 'FAC_NUMERO', 'FACTURAS_LIN', 'LIN_NUMERO', '', '', 0, 0, 0, '', 'Líneas de la factura');
-- A worker's job (NMTRABAJADOR.CARGO) is a row of the jobs table: payroll formulas read it as
-- oNMCARGOS, opened for each worker.
INSERT INTO VXLINK VALUES ('NMCARGOS', 'CAR_CODIGO', 'NMTRABAJADOR', 'CARGO', '', '', 0, 0, 0, '', '');

-- The demo's two stored reports: the customers (a range on the code, a criterion on the province)
-- and the sales by customer and product (the invoices joined to their lines, a group for each
-- customer with its totals). REP_PARAM holds the definition as REPWRITE writes it, one value a
-- line (docs/report_definitions.md).
INSERT INTO ZUVEVAVAZU (REP_CODIGO, REP_DESCRI, REP_TABLA, REP_APLICA, REP_GRUPO, REP_FECHA, REP_HORA, REP_ALTERA,
    REP_FUENTE, REP_PARAM) VALUES
    ('CLIENTES', 'Clientes', 'CLIENTES', '01', '00000002', '2026-12-01', '09:00:00', 1, '',
    CONCAT(
        'BRIVANT REPORT 1\r\n',
        'aLinks\tA\t1\r\n',
        '\tA\t5\r\n',
        '\t\tC\tCLIENTES\r\n',
        '\t\tC\tClientes\r\n',
        '\t\tC\t        \r\n',
        '\t\tC\tNinguno\r\n',
        '\t\tC\tINNER\r\n',
        'aSelect\tA\t4\r\n',
        '\tA\t5\r\n',
        '\t\tC\tCLI_CODIGO\r\n',
        '\t\tC\tC\r\n',
        '\t\tC\tCLI_CODIGO\r\n',
        '\t\tC\tCLIENTES\r\n',
        '\t\tC\tCódigo\r\n',
        '\tA\t5\r\n',
        '\t\tC\tCLI_NOMBRE\r\n',
        '\t\tC\tC\r\n',
        '\t\tC\tCLI_NOMBRE\r\n',
        '\t\tC\tCLIENTES\r\n',
        '\t\tC\tNombre o razón social\r\n',
        '\tA\t5\r\n',
        '\t\tC\tCLI_CIUDAD\r\n',
        '\t\tC\tC\r\n',
        '\t\tC\tCLI_CIUDAD\r\n',
        '\t\tC\tCLIENTES\r\n',
        '\t\tC\tPoblación\r\n',
        '\tA\t5\r\n',
        '\t\tC\tCLI_LIMITE\r\n',
        '\t\tC\tN\r\n',
        '\t\tC\tCLI_LIMITE\r\n',
        '\t\tC\tCLIENTES\r\n',
        '\t\tC\tLímite de crédito\r\n',
        'aOrderBy\tA\t1\r\n',
        '\tA\t6\r\n',
        '\t\tC\tCLI_CODIGO\r\n',
        '\t\tC\tC\r\n',
        '\t\tC\tCLI_CODIGO\r\n',
        '\t\tC\tCLIENTES\r\n',
        '\t\tC\tCódigo\r\n',
        '\t\tC\t\r\n',
        'aRango\tA\t1\r\n',
        '\tA\t6\r\n',
        '\t\tC\tCLI_CODIGO\r\n',
        '\t\tC\tC\r\n',
        '\t\tC\tCLI_CODIGO\r\n',
        '\t\tC\tCLIENTES\r\n',
        '\t\tC\tCódigo\r\n',
        '\t\tO\tTRGO\t25\r\n',
        '\t\t\tCTITLE\tC\tCódigo\r\n',
        '\t\t\tCTYPE\tC\tC\r\n',
        '\t\t\tCTABLE\tC\tCLIENTES\r\n',
        '\t\t\tCFIELD\tC\tCLI_CODIGO\r\n',
        '\t\t\tCPICTURE\tC\t\r\n',
        '\t\t\tCVALID\tC\t\r\n',
        '\t\t\tCACTION\tC\t\r\n',
        '\t\t\tCWHEN\tC\t\r\n',
        '\t\t\tCOPERATOR\tC\tAnd\r\n',
        '\t\t\tCMSG\tC\tCódigo\r\n',
        '\t\t\tURGOINI\tU\r\n',
        '\t\t\tURGOFIN\tU\r\n',
        '\t\t\tCRGOOPE\tC\t\r\n',
        '\t\t\tCRGOINI\tC\t\r\n',
        '\t\t\tCRGOFIN\tC\t\r\n',
        '\t\t\tNLEN\tN\t6\r\n',
        '\t\t\tNDEC\tN\t0\r\n',
        '\t\t\tNEDITTYPE\tN\t1\r\n',
        '\t\t\tNALING\tN\t3\r\n',
        '\t\t\tLZERO\tL\tT\r\n',
        '\t\t\tLLIST\tL\tF\r\n',
        '\t\t\tLTITLE\tL\tF\r\n',
        '\t\t\tLEMPTY\tL\tT\r\n',
        '\t\t\tAEDITLISTTXT\tA\t0\r\n',
        '\t\t\tAEDITLISTBOUND\tA\t0\r\n',
        'aCriterio\tA\t1\r\n',
        '\tA\t6\r\n',
        '\t\tC\tCLI_PROVIN\r\n',
        '\t\tC\tC\r\n',
        '\t\tC\tCLI_PROVIN\r\n',
        '\t\tC\tCLIENTES\r\n',
        '\t\tC\tProvincia\r\n',
        '\t\tO\tTCRI\t25\r\n',
        '\t\t\tCTITLE\tC\tProvincia\r\n',
        '\t\t\tCTYPE\tC\tC\r\n',
        '\t\t\tCTABLE\tC\tCLIENTES\r\n',
        '\t\t\tCFIELD\tC\tCLI_PROVIN\r\n',
        '\t\t\tCPICTURE\tC\t\r\n',
        '\t\t\tCVALID\tC\t\r\n',
        '\t\t\tCACTION\tC\t\r\n',
        '\t\t\tCWHEN\tC\t\r\n',
        '\t\t\tCOPERATOR\tC\tAnd\r\n',
        '\t\t\tCRELATION\tC\t=\r\n',
        '\t\t\tCMSG\tC\tProvincia\r\n',
        '\t\t\tUCRIINI\tU\r\n',
        '\t\t\tUCRIFIN\tU\r\n',
        '\t\t\tCCRIOPE\tC\t\r\n',
        '\t\t\tCCRIINI\tC\t\r\n',
        '\t\t\tNLEN\tN\t20\r\n',
        '\t\t\tNDEC\tN\t0\r\n',
        '\t\t\tNEDITTYPE\tN\t1\r\n',
        '\t\t\tNALING\tN\t3\r\n',
        '\t\t\tLZERO\tL\tF\r\n',
        '\t\t\tLLIST\tL\tF\r\n',
        '\t\t\tLTITLE\tL\tF\r\n',
        '\t\t\tLEMPTY\tL\tT\r\n',
        '\t\t\tAEDITLISTTXT\tA\t0\r\n',
        '\t\t\tAEDITLISTBOUND\tA\t0\r\n',
        'aRuptura\tA\t0\r\n',
        'aCols\tA\t4\r\n',
        '\tA\t7\r\n',
        '\t\tC\tCLI_CODIGO\r\n',
        '\t\tC\tC\r\n',
        '\t\tN\t6\r\n',
        '\t\tC\tCódigo\r\n',
        '\t\tC\tCLI_CODIGO\r\n',
        '\t\tC\tCLIENTES\r\n',
        '\t\tO\tTCOL\t14\r\n',
        '\t\t\tCTITLE1\tC\tCódigo\r\n',
        '\t\t\tCTITLE2\tC\t\r\n',
        '\t\t\tCEXP\tC\toCursor:CLI_CODIGO\r\n',
        '\t\t\tCEXP2\tC\t\r\n',
        '\t\t\tCEXP3\tC\t\r\n',
        '\t\t\tCTYPE\tC\tC\r\n',
        '\t\t\tCTABLE\tC\tCLIENTES\r\n',
        '\t\t\tCFIELD\tC\tCLI_CODIGO\r\n',
        '\t\t\tCPICTURE\tC\t\r\n',
        '\t\t\tNLEN\tN\t6\r\n',
        '\t\t\tNDEC\tN\t0\r\n',
        '\t\t\tNSIZE\tN\t6\r\n',
        '\t\t\tNALING\tN\t3\r\n',
        '\t\t\tLTOTAL\tL\tF\r\n',
        '\tA\t7\r\n',
        '\t\tC\tCLI_NOMBRE\r\n',
        '\t\tC\tC\r\n',
        '\t\tN\t40\r\n',
        '\t\tC\tNombre o razón social\r\n',
        '\t\tC\tCLI_NOMBRE\r\n',
        '\t\tC\tCLIENTES\r\n',
        '\t\tO\tTCOL\t14\r\n',
        '\t\t\tCTITLE1\tC\tNombre o razón social\r\n',
        '\t\t\tCTITLE2\tC\t\r\n',
        '\t\t\tCEXP\tC\toCursor:CLI_NOMBRE\r\n',
        '\t\t\tCEXP2\tC\t\r\n',
        '\t\t\tCEXP3\tC\t\r\n',
        '\t\t\tCTYPE\tC\tC\r\n',
        '\t\t\tCTABLE\tC\tCLIENTES\r\n',
        '\t\t\tCFIELD\tC\tCLI_NOMBRE\r\n',
        '\t\t\tCPICTURE\tC\t\r\n',
        '\t\t\tNLEN\tN\t34\r\n',
        '\t\t\tNDEC\tN\t0\r\n',
        '\t\t\tNSIZE\tN\t34\r\n',
        '\t\t\tNALING\tN\t3\r\n',
        '\t\t\tLTOTAL\tL\tF\r\n',
        '\tA\t7\r\n',
        '\t\tC\tCLI_CIUDAD\r\n',
        '\t\tC\tC\r\n',
        '\t\tN\t30\r\n',
        '\t\tC\tPoblación\r\n',
        '\t\tC\tCLI_CIUDAD\r\n',
        '\t\tC\tCLIENTES\r\n',
        '\t\tO\tTCOL\t14\r\n',
        '\t\t\tCTITLE1\tC\tPoblación\r\n',
        '\t\t\tCTITLE2\tC\t\r\n',
        '\t\t\tCEXP\tC\toCursor:CLI_CIUDAD\r\n',
        '\t\t\tCEXP2\tC\t\r\n',
        '\t\t\tCEXP3\tC\t\r\n',
        '\t\t\tCTYPE\tC\tC\r\n',
        '\t\t\tCTABLE\tC\tCLIENTES\r\n',
        '\t\t\tCFIELD\tC\tCLI_CIUDAD\r\n',
        '\t\t\tCPICTURE\tC\t\r\n',
        '\t\t\tNLEN\tN\t18\r\n',
        '\t\t\tNDEC\tN\t0\r\n',
        '\t\t\tNSIZE\tN\t18\r\n',
        '\t\t\tNALING\tN\t3\r\n',
        '\t\t\tLTOTAL\tL\tF\r\n',
        '\tA\t7\r\n',
        '\t\tC\tCLI_LIMITE\r\n',
        '\t\tC\tN\r\n',
        '\t\tN\t12\r\n',
        '\t\tC\tLímite\r\n',
        '\t\tC\tCLI_LIMITE\r\n',
        '\t\tC\tCLIENTES\r\n',
        '\t\tO\tTCOL\t14\r\n',
        '\t\t\tCTITLE1\tC\tLímite\r\n',
        '\t\t\tCTITLE2\tC\t\r\n',
        '\t\t\tCEXP\tC\toCursor:CLI_LIMITE\r\n',
        '\t\t\tCEXP2\tC\t\r\n',
        '\t\t\tCEXP3\tC\t\r\n',
        '\t\t\tCTYPE\tC\tN\r\n',
        '\t\t\tCTABLE\tC\tCLIENTES\r\n',
        '\t\t\tCFIELD\tC\tCLI_LIMITE\r\n',
        '\t\t\tCPICTURE\tC\t999,999,999.99\r\n',
        '\t\t\tNLEN\tN\t14\r\n',
        '\t\t\tNDEC\tN\t2\r\n',
        '\t\t\tNSIZE\tN\t14\r\n',
        '\t\t\tNALING\tN\t1\r\n',
        '\t\t\tLTOTAL\tL\tT\r\n',
        'aFilesRpt\tA\t0\r\n',
        'aSet\tA\t0\r\n',
        'aTitle\tA\t0\r\n',
        'lGroupBy\tL\tF\r\n',
        'lSum\tL\tF\r\n',
        'lDescend\tL\tF\r\n',
        'cTitle\tC\tListado de clientes\r\n',
        'cHelp\tC\t\r\n',
        'cFileChm\tC\t\r\n')),
    ('VENTAS', 'Ventas por cliente y producto', 'FACTURAS', '01', '00000001', '2026-12-01', '09:00:00', 1, '',
    CONCAT(
        'BRIVANT REPORT 1\r\n',
        'aLinks\tA\t1\r\n',
        '\tA\t5\r\n',
        '\t\tC\tFACTURAS\r\n',
        '\t\tC\tFacturas de venta\r\n',
        '\t\tC\tFACTURAS_LIN\r\n',
        '\t\tC\tLíneas de factura\r\n',
        '\t\tC\tINNER\r\n',
        'aSelect\tA\t5\r\n',
        '\tA\t5\r\n',
        '\t\tC\tFAC_CODCLI\r\n',
        '\t\tC\tC\r\n',
        '\t\tC\tFAC_CODCLI\r\n',
        '\t\tC\tFACTURAS\r\n',
        '\t\tC\tCliente\r\n',
        '\tA\t5\r\n',
        '\t\tC\tLIN_CODPRO\r\n',
        '\t\tC\tC\r\n',
        '\t\tC\tLIN_CODPRO\r\n',
        '\t\tC\tFACTURAS_LIN\r\n',
        '\t\tC\tProducto\r\n',
        '\tA\t5\r\n',
        '\t\tC\tLIN_DESCRI\r\n',
        '\t\tC\tC\r\n',
        '\t\tC\tLIN_DESCRI\r\n',
        '\t\tC\tFACTURAS_LIN\r\n',
        '\t\tC\tDescripción\r\n',
        '\tA\t5\r\n',
        '\t\tC\tLIN_CANTID\r\n',
        '\t\tC\tN\r\n',
        '\t\tC\tLIN_CANTID\r\n',
        '\t\tC\tFACTURAS_LIN\r\n',
        '\t\tC\tCantidad\r\n',
        '\tA\t5\r\n',
        '\t\tC\tLIN_MONTO\r\n',
        '\t\tC\tN\r\n',
        '\t\tC\tLIN_MONTO\r\n',
        '\t\tC\tFACTURAS_LIN\r\n',
        '\t\tC\tImporte\r\n',
        'aOrderBy\tA\t1\r\n',
        '\tA\t6\r\n',
        '\t\tC\tLIN_CODPRO\r\n',
        '\t\tC\tC\r\n',
        '\t\tC\tLIN_CODPRO\r\n',
        '\t\tC\tFACTURAS_LIN\r\n',
        '\t\tC\tProducto\r\n',
        '\t\tC\t\r\n',
        'aRango\tA\t2\r\n',
        '\tA\t6\r\n',
        '\t\tC\tFAC_FECHA\r\n',
        '\t\tC\tD\r\n',
        '\t\tC\tFAC_FECHA\r\n',
        '\t\tC\tFACTURAS\r\n',
        '\t\tC\tFecha\r\n',
        '\t\tO\tTRGO\t25\r\n',
        '\t\t\tCTITLE\tC\tFecha\r\n',
        '\t\t\tCTYPE\tC\tD\r\n',
        '\t\t\tCTABLE\tC\tFACTURAS\r\n',
        '\t\t\tCFIELD\tC\tFAC_FECHA\r\n',
        '\t\t\tCPICTURE\tC\t\r\n',
        '\t\t\tCVALID\tC\t\r\n',
        '\t\t\tCACTION\tC\t\r\n',
        '\t\t\tCWHEN\tC\t\r\n',
        '\t\t\tCOPERATOR\tC\tAnd\r\n',
        '\t\t\tCMSG\tC\tFecha\r\n',
        '\t\t\tURGOINI\tU\r\n',
        '\t\t\tURGOFIN\tU\r\n',
        '\t\t\tCRGOOPE\tC\t\r\n',
        '\t\t\tCRGOINI\tC\t\r\n',
        '\t\t\tCRGOFIN\tC\t\r\n',
        '\t\t\tNLEN\tN\t8\r\n',
        '\t\t\tNDEC\tN\t0\r\n',
        '\t\t\tNEDITTYPE\tN\t1\r\n',
        '\t\t\tNALING\tN\t3\r\n',
        '\t\t\tLZERO\tL\tF\r\n',
        '\t\t\tLLIST\tL\tF\r\n',
        '\t\t\tLTITLE\tL\tF\r\n',
        '\t\t\tLEMPTY\tL\tT\r\n',
        '\t\t\tAEDITLISTTXT\tA\t0\r\n',
        '\t\t\tAEDITLISTBOUND\tA\t0\r\n',
        '\tA\t6\r\n',
        '\t\tC\tFAC_CODCLI\r\n',
        '\t\tC\tC\r\n',
        '\t\tC\tFAC_CODCLI\r\n',
        '\t\tC\tFACTURAS\r\n',
        '\t\tC\tCliente\r\n',
        '\t\tO\tTRGO\t25\r\n',
        '\t\t\tCTITLE\tC\tCliente\r\n',
        '\t\t\tCTYPE\tC\tC\r\n',
        '\t\t\tCTABLE\tC\tFACTURAS\r\n',
        '\t\t\tCFIELD\tC\tFAC_CODCLI\r\n',
        '\t\t\tCPICTURE\tC\t\r\n',
        '\t\t\tCVALID\tC\t\r\n',
        '\t\t\tCACTION\tC\t\r\n',
        '\t\t\tCWHEN\tC\t\r\n',
        '\t\t\tCOPERATOR\tC\tAnd\r\n',
        '\t\t\tCMSG\tC\tCliente\r\n',
        '\t\t\tURGOINI\tU\r\n',
        '\t\t\tURGOFIN\tU\r\n',
        '\t\t\tCRGOOPE\tC\t\r\n',
        '\t\t\tCRGOINI\tC\t\r\n',
        '\t\t\tCRGOFIN\tC\t\r\n',
        '\t\t\tNLEN\tN\t6\r\n',
        '\t\t\tNDEC\tN\t0\r\n',
        '\t\t\tNEDITTYPE\tN\t1\r\n',
        '\t\t\tNALING\tN\t3\r\n',
        '\t\t\tLZERO\tL\tT\r\n',
        '\t\t\tLLIST\tL\tF\r\n',
        '\t\t\tLTITLE\tL\tF\r\n',
        '\t\t\tLEMPTY\tL\tT\r\n',
        '\t\t\tAEDITLISTTXT\tA\t0\r\n',
        '\t\t\tAEDITLISTBOUND\tA\t0\r\n',
        'aCriterio\tA\t0\r\n',
        'aRuptura\tA\t1\r\n',
        '\tA\t3\r\n',
        '\t\tC\tCliente\r\n',
        '\t\tC\toCursor:FAC_CODCLI\r\n',
        '\t\tO\tTRUP\t8\r\n',
        '\t\t\tCTITLE\tC\tCliente\r\n',
        '\t\t\tCEXP\tC\toCursor:FAC_CODCLI\r\n',
        '\t\t\tCREPRES\tC\toCursor:FAC_CODCLI\r\n',
        '\t\t\tAFIELDS\tA\t0\r\n',
        '\t\t\tLPAGE\tL\tF\r\n',
        '\t\t\tLLINES\tL\tT\r\n',
        '\t\t\tLNEWLINE\tL\tT\r\n',
        '\t\t\tLSUMARIZA\tL\tF\r\n',
        'aCols\tA\t5\r\n',
        '\tA\t7\r\n',
        '\t\tC\tFAC_CODCLI\r\n',
        '\t\tC\tC\r\n',
        '\t\tN\t6\r\n',
        '\t\tC\tCliente\r\n',
        '\t\tC\tFAC_CODCLI\r\n',
        '\t\tC\tFACTURAS\r\n',
        '\t\tO\tTCOL\t14\r\n',
        '\t\t\tCTITLE1\tC\tCliente\r\n',
        '\t\t\tCTITLE2\tC\t\r\n',
        '\t\t\tCEXP\tC\toCursor:FAC_CODCLI\r\n',
        '\t\t\tCEXP2\tC\t\r\n',
        '\t\t\tCEXP3\tC\t\r\n',
        '\t\t\tCTYPE\tC\tC\r\n',
        '\t\t\tCTABLE\tC\tFACTURAS\r\n',
        '\t\t\tCFIELD\tC\tFAC_CODCLI\r\n',
        '\t\t\tCPICTURE\tC\t\r\n',
        '\t\t\tNLEN\tN\t8\r\n',
        '\t\t\tNDEC\tN\t0\r\n',
        '\t\t\tNSIZE\tN\t8\r\n',
        '\t\t\tNALING\tN\t3\r\n',
        '\t\t\tLTOTAL\tL\tF\r\n',
        '\tA\t7\r\n',
        '\t\tC\tLIN_CODPRO\r\n',
        '\t\tC\tC\r\n',
        '\t\tN\t10\r\n',
        '\t\tC\tProducto\r\n',
        '\t\tC\tLIN_CODPRO\r\n',
        '\t\tC\tFACTURAS_LIN\r\n',
        '\t\tO\tTCOL\t14\r\n',
        '\t\t\tCTITLE1\tC\tProducto\r\n',
        '\t\t\tCTITLE2\tC\t\r\n',
        '\t\t\tCEXP\tC\toCursor:LIN_CODPRO\r\n',
        '\t\t\tCEXP2\tC\t\r\n',
        '\t\t\tCEXP3\tC\t\r\n',
        '\t\t\tCTYPE\tC\tC\r\n',
        '\t\t\tCTABLE\tC\tFACTURAS_LIN\r\n',
        '\t\t\tCFIELD\tC\tLIN_CODPRO\r\n',
        '\t\t\tCPICTURE\tC\t\r\n',
        '\t\t\tNLEN\tN\t10\r\n',
        '\t\t\tNDEC\tN\t0\r\n',
        '\t\t\tNSIZE\tN\t10\r\n',
        '\t\t\tNALING\tN\t3\r\n',
        '\t\t\tLTOTAL\tL\tF\r\n',
        '\tA\t7\r\n',
        '\t\tC\tLIN_DESCRI\r\n',
        '\t\tC\tC\r\n',
        '\t\tN\t50\r\n',
        '\t\tC\tDescripción\r\n',
        '\t\tC\tLIN_DESCRI\r\n',
        '\t\tC\tFACTURAS_LIN\r\n',
        '\t\tO\tTCOL\t14\r\n',
        '\t\t\tCTITLE1\tC\tDescripción\r\n',
        '\t\t\tCTITLE2\tC\t\r\n',
        '\t\t\tCEXP\tC\toCursor:LIN_DESCRI\r\n',
        '\t\t\tCEXP2\tC\t\r\n',
        '\t\t\tCEXP3\tC\t\r\n',
        '\t\t\tCTYPE\tC\tC\r\n',
        '\t\t\tCTABLE\tC\tFACTURAS_LIN\r\n',
        '\t\t\tCFIELD\tC\tLIN_DESCRI\r\n',
        '\t\t\tCPICTURE\tC\t\r\n',
        '\t\t\tNLEN\tN\t42\r\n',
        '\t\t\tNDEC\tN\t0\r\n',
        '\t\t\tNSIZE\tN\t42\r\n',
        '\t\t\tNALING\tN\t3\r\n',
        '\t\t\tLTOTAL\tL\tF\r\n',
        '\tA\t7\r\n',
        '\t\tC\tLIN_CANTID\r\n',
        '\t\tC\tN\r\n',
        '\t\tN\t10\r\n',
        '\t\tC\tCantidad\r\n',
        '\t\tC\tLIN_CANTID\r\n',
        '\t\tC\tFACTURAS_LIN\r\n',
        '\t\tO\tTCOL\t14\r\n',
        '\t\t\tCTITLE1\tC\tCantidad\r\n',
        '\t\t\tCTITLE2\tC\t\r\n',
        '\t\t\tCEXP\tC\toCursor:LIN_CANTID\r\n',
        '\t\t\tCEXP2\tC\t\r\n',
        '\t\t\tCEXP3\tC\t\r\n',
        '\t\t\tCTYPE\tC\tN\r\n',
        '\t\t\tCTABLE\tC\tFACTURAS_LIN\r\n',
        '\t\t\tCFIELD\tC\tLIN_CANTID\r\n',
        '\t\t\tCPICTURE\tC\t999,999.99\r\n',
        '\t\t\tNLEN\tN\t10\r\n',
        '\t\t\tNDEC\tN\t2\r\n',
        '\t\t\tNSIZE\tN\t10\r\n',
        '\t\t\tNALING\tN\t1\r\n',
        '\t\t\tLTOTAL\tL\tT\r\n',
        '\tA\t7\r\n',
        '\t\tC\tLIN_MONTO\r\n',
        '\t\tC\tN\r\n',
        '\t\tN\t12\r\n',
        '\t\tC\tImporte\r\n',
        '\t\tC\tLIN_MONTO\r\n',
        '\t\tC\tFACTURAS_LIN\r\n',
        '\t\tO\tTCOL\t14\r\n',
        '\t\t\tCTITLE1\tC\tImporte\r\n',
        '\t\t\tCTITLE2\tC\t\r\n',
        '\t\t\tCEXP\tC\toCursor:LIN_MONTO\r\n',
        '\t\t\tCEXP2\tC\t\r\n',
        '\t\t\tCEXP3\tC\t\r\n',
        '\t\t\tCTYPE\tC\tN\r\n',
        '\t\t\tCTABLE\tC\tFACTURAS_LIN\r\n',
        '\t\t\tCFIELD\tC\tLIN_MONTO\r\n',
        '\t\t\tCPICTURE\tC\t999,999,999.99\r\n',
        '\t\t\tNLEN\tN\t14\r\n',
        '\t\t\tNDEC\tN\t2\r\n',
        '\t\t\tNSIZE\tN\t14\r\n',
        '\t\t\tNALING\tN\t1\r\n',
        '\t\t\tLTOTAL\tL\tT\r\n',
        'aFilesRpt\tA\t0\r\n',
        'aSet\tA\t0\r\n',
        'aTitle\tA\t0\r\n',
        'lGroupBy\tL\tF\r\n',
        'lSum\tL\tF\r\n',
        'lDescend\tL\tF\r\n',
        'cTitle\tC\tVentas por cliente y producto\r\n',
        'cHelp\tC\t\r\n',
        'cFileChm\tC\t\r\n'));

-- Payroll: its tables and the lengths the engine reads from the dictionary (worker, group and
-- receipt codes).
INSERT INTO VXTABLAS VALUES
    ('0200', 'NMGRUPO', '<', '02', 'GTR_CODIGO', 'Grupos de trabajadores', 'Grupo', 0),
    ('0201', 'NMJORNADAS', '<', '02', 'JOR_CODIGO', 'Jornadas', 'Jornada', 0),
    ('0202', 'NMTRABAJADOR', '<', '02', 'CODIGO', 'Trabajadores', 'Trabajador', 0),
    ('0203', 'NMCARGOS', '<', '02', 'CAR_CODIGO', 'Cargos', 'Cargo', 0),
    ('0204', 'NMCONCEPTOS', '<', '02', 'CON_CODIGO', 'Conceptos de nómina', 'Concepto', 0),
    ('0205', 'NMCLAXCON', '<', '02', 'CYC_CODCLA,CYC_CODCON', 'Clases de conceptos', 'Clase de concepto', 0),
    ('0206', 'NMCONSTANTES', '<', '02', 'CNS_CODIGO', 'Constantes de nómina', 'Constante', 0),
    ('0207', 'NMFERIADOS', '<', '02', 'CAN_MES,CAN_DIA', 'Días festivos', 'Festivo', 0),
    ('0208', 'NMOTRASNM', '<', '02', 'OTR_CODIGO', 'Otras nóminas', 'Otra nómina', 0),
    ('0209', 'NMVARIAC', '<', '02', 'VAR_CODSUC,VAR_CODTRA,VAR_CODCON,VAR_TIPNOM,VAR_OTRNOM,VAR_DESDE,VAR_HASTA', 'Variaciones', 'Variación', 0),
    ('0210', 'NMFECHAS', '<', '02', 'FCH_CODSUC,FCH_NUMERO', 'Periodos procesados', 'Periodo', 0),
    ('0211', 'NMRECIBOS', '<', '02', 'REC_CODSUC,REC_NUMERO', 'Recibos de nómina', 'Recibo', 0),
    ('0212', 'NMHISTORICO', '<', '02', 'HIS_CODSUC,HIS_NUMREC,HIS_CODCON', 'Histórico de nómina', 'Línea de histórico', 0),
    ('0213', 'NMPRENOMINA', '<', '02', 'HIS_CODTRA,HIS_CODCON', 'Prenómina', 'Línea de prenómina', 0),
    ('0214', 'NMOBSERV', '<', '02', 'OBS_CODSUC,OBS_NUMERO', 'Observaciones de nómina', 'Observación', 0),
    ('0215', 'NMMEMO', '<', '02', 'MEM_NUMERO', 'Notas de nómina', 'Nota', 0),
    ('0216', 'NMGRABAR', '<', '02', 'GRA_CODSUC,GRA_NUMREC,GRA_CAMPO', 'Campos cambiados por la nómina', 'Campo cambiado', 0),
    ('0217', 'NMRESTRA', '<', '02', 'RMT_CODTRA,RMT_ANO,RMT_MES', 'Resumen mensual del trabajador', 'Resumen mensual', 0),
    ('0218', 'NMTABVAC', '<', '02', 'TAB_CODTRA,TAB_NUMERO', 'Vacaciones', 'Vacación', 0),
    ('0219', 'NMTABLIQ', '<', '02', 'LIQ_CODTRA,LIQ_NUMERO', 'Liquidaciones', 'Liquidación', 0),
    ('0220', 'NMTIPAUS', '<', '02', 'TAU_CODIGO', 'Tipos de ausencia', 'Tipo de ausencia', 0),
    ('0221', 'NMTABPRES', '<', '02', 'PRE_CODSUC,PRE_CODTRA,PRE_ID,PRE_NUMERO', 'Préstamos', 'Préstamo', 0),
    ('0222', 'NMFCHPRESTM', '<', '02', 'FDP_CODSUC,FDP_CODTRA,FDP_ID,FDP_NUMPRS,FDP_FECHA', 'Cuotas fijas de préstamos', 'Cuota fija', 0),
    ('0223', 'NMTASASINT', '<', '02', 'INT_HASTA', 'Tasas de interés', 'Tasa de interés', 0),
    ('0224', 'NMFAMILIA', '<', '02', 'FAM_CODTRA,FAM_NUMERO', 'Familiares', 'Familiar', 0),
    ('0225', 'NMTRABGUARD', '<', '02', 'GXT_CODTRA,GXT_NUMFAM,GXT_FECHA', 'Inscripciones de guardería', 'Inscripción', 0),
    ('0226', 'NMCUOTASGUARD', '<', '02', 'CMG_CODTRA,CMG_NUMFAM,CMG_NUMERO', 'Cuotas de guardería', 'Cuota de guardería', 0),
    ('0227', 'NMHCM', '<', '02', 'HCM_CODTRA,HCM_NUMERO', 'Seguros médicos', 'Seguro médico', 0),
    ('0228', 'NMHCMCUOTAS', '<', '02', 'CHC_CODTRA,CHC_NUMHCM,CHC_NUMERO', 'Cuotas del seguro médico', 'Cuota del seguro', 0),
    ('0229', 'NMHCMFAMILIA', '<', '02', 'HFM_CODTRA,HFM_NUMFAM', 'Familiares asegurados', 'Familiar asegurado', 0),
    ('0230', 'NMHCMFAMCUOTAS', '<', '02', 'HCF_CODTRA,HCF_NUMFAM,HCF_NUMERO', 'Cuotas de familiares asegurados', 'Cuota de familiar', 0),
    ('0231', 'VXHISMON', '<', '02', 'HMN_CODIGO,HMN_FECHA', 'Historial de cambio de moneda', 'Cambio', 0),
    ('0232', 'NMTABXUSU', '<', '02', 'TXU_TABLA,TXU_CODUSU,TXU_CODIGO', 'Registros vedados por usuario', 'Registro vedado', 0),
    ('0233', 'NMASISTENCIA', '<', '02', 'ASI_CODTRA,ASI_FECHA', 'Registro de asistencia', 'Asistencia', 0);
-- The support tickets of the installation and their attachments.
INSERT INTO VXTABLAS VALUES
    ('0240', 'VXREGSOPORTE', '<', '01', 'RSP_NUMERO', 'Registros de soporte', 'Registro de soporte', 0),
    ('0241', 'VXFILESMAIN', '<', '01', 'FIM_NUMERO', 'Anexos de soporte', 'Anexo', 0),
    ('0242', 'VXFILES', '<', '01', 'FIL_NUMMAI,FIL_PAGE', 'Páginas de anexos', 'Página', 0);
INSERT INTO VXCAMPOS VALUES
    ('NMTRABAJADOR', 'CODIGO', 'C', 6, 0, 'Código', 1),
    ('NMTRABAJADOR', 'SALARIO', 'N', 14, 2, 'Salario mensual', 0),
    ('NMGRUPO', 'GTR_CODIGO', 'C', 4, 0, 'Grupo', 1),
    ('NMRECIBOS', 'REC_NUMERO', 'C', 8, 0, 'Número de recibo', 1),
    ('NMHISTORICO', 'HIS_MONTO', 'N', 14, 2, 'Monto', 0),
    ('NMVARIAC', 'VAR_CANTID', 'N', 10, 2, 'Cantidad', 0),
    ('NMVARIAC', 'VAR_AJUSTE', 'N', 14, 2, 'Ajuste', 0);

-- The application "Nómina" (module 02, its tables those of the payroll) and its processes.
INSERT INTO VXMENU VALUES
    ('02', 'A', '01', 'A002', 'Nómina', '', 'EJECUTAR("APLNOMINA")', '', 'N', '', 0),
    ('02', 'P', '01', 'P001', 'Actualizar nómina', '', 'EJECUTAR("NMACTUALIZA")', '', 'S', '', 0),
    ('02', 'P', '02', 'P002', 'Reversar nómina', '', 'EJECUTAR("NMREVERSAR")', '', 'S', '', 0),
    ('02', 'P', '03', 'P003', 'Prenómina', '', 'EJECUTAR("NMPRENOMINA")', '', 'S', '', 0),
    ('02', 'P', '04', 'P004', 'Variaciones', '', 'EJECUTAR("NMVARIACIONES")', '', 'S', '', 0);

-- The script table: one row a script, with its text, description, module and add-on, the date of
-- its first and last save, the time of the last and where the caret stood. The script editor
-- reads and writes it; Macros > "Editor de programas" opens the editor on a new script.
CREATE TABLE VXPROGRA (
    PRG_CODIGO CHAR(20) PRIMARY KEY, PRG_DESCRI CHAR(60) DEFAULT '', PRG_TEXTO LONGTEXT, PRG_MEMO LONGTEXT,
    PRG_FECHA DATE NULL, PRG_FCHACT DATE NULL, PRG_HORA CHAR(8) DEFAULT '', PRG_ROW INT DEFAULT 0,
    PRG_COL INT DEFAULT 0, PRG_APLICA CHAR(2) DEFAULT '', PRG_CODADD CHAR(10) DEFAULT '',
    PRG_ALTER TINYINT(1) DEFAULT 0);
INSERT INTO VXTABLAS VALUES
    ('0112', 'VXPROGRA', '.', '00', 'PRG_CODIGO', 'Programas', 'Programa', 0),
    ('0113', 'VXADDON', '.', '00', 'ADD_CODIGO', 'Add-ons', 'Add-on', 0),
    ('0114', 'VXDATASET', '.', '00', 'DAT_NAME', 'Parámetros', 'Parámetro', 0);
-- The settings store of the program's groups (the editor stamps its last save in "VXXBASE").
CREATE TABLE VXDATASET (
    DAT_NAME VARCHAR(40), DAT_GROUP VARCHAR(40), DAT_VALUE TEXT, DAT_TYPE CHAR(1), DAT_MODE VARCHAR(40),
    DAT_LEN INT, DAT_FECHA DATE NULL, DAT_HORA CHAR(8));
INSERT INTO VXMENU VALUES
    ('00', 'M', '02', 'M002', 'Editor de programas', '', 'VXXBASEEDIT()', '', 'N', '', 0);
