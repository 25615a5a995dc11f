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
